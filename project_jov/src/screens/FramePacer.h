#pragma once
// Holds the engine's frames to a fixed period: at the end of every running
// frame it sleeps away what is left of the period, and it records when each
// frame started, from which the engine answers the frame time and delta.
// All times are engine time (the time keeper's clock), in seconds.

class FramePacer {
public:
    // The longest sleep of one wait, whatever the period (the console and
    // the configuration may hand over anything, infinity included).
    static constexpr double LONGEST_PERIOD = 1.0;

    // Restarts pacing with a new period (a duration, not a rate). The frame
    // delta is 0 until the next wait.
    void start(double newPeriod);
    // Sleeps the rest of the period less the time keeper's sleep granularity,
    // in whole milliseconds cut toward zero (1 ms when no more than the
    // granularity is left, none when the frame ran over),
    // then starts the next frame. A late frame is not made up for. The sleep
    // never exceeds LONGEST_PERIOD.
    void wait();
    // Time spent so far in the current frame.
    double getElapsed() const;

    // now - scheduled end of the frame, at the end of the last wait.
    double lateness = 0.0;
    // What was left of the period when the last wait began: negative when
    // the frame's own work ran over it, and the wait slept nothing.
    double remainingAtWait = 0.0;
    double frameStart = 0.0;
    double previousFrameStart = 0.0;
    double period = 0.0;
};
