#pragma once
// A small step sequencer. A song is a grid of sixteenth-note steps of a whole number of samples,
// so the loop length is exact; every sound that rings past the end of the song is folded back onto
// its beginning, which makes the rendered song periodic: played in a loop, the join is seamless.
#include <cstdint>
#include <string>
#include <vector>

#include "Instruments.h"

struct NoteEvent {
    int step;     // start, in sixteenths from the top of the song
    int length;   // in sixteenths
    double note;  // MIDI note number (drums ignore it)
    float velocity;
};

struct Track {
    Instrument instrument;
    std::vector<NoteEvent> notes;
    float gain = 1.0f;
    float pan = 0.0f;        // -1 left .. +1 right
    float delaySend = 0.0f;  // share fed to the echo
    uint64_t seed = 1;
};

struct Song {
    int samplesPerStep = 2756;
    int steps = 256;
    float swing = 0.0f;  // delay of the off-beat sixteenths, as a share of a step
    int delaySteps = 3;  // echo time
    float delayFeedback = 0.35f;
    std::vector<Track> tracks;
};

// Interleaved stereo, exactly steps * samplesPerStep frames, periodic over its length.
Signal renderSong(const Song& song);

// Notes written one token per sixteenth, starting at `firstStep`: a note name ("C4", "F#3",
// "Bb5") starts a note, "-" holds the previous one, "." is silence; "|" between bars is ignored.
std::vector<NoteEvent> parseNotes(const std::string& text, int firstStep = 0, float velocity = 0.8f);
// Drum hits, one token per sixteenth: "x" a hit, "X" an accent, "g" a ghost note, "." nothing.
std::vector<NoteEvent> parseHits(const std::string& text, int firstStep = 0);
void appendNotes(std::vector<NoteEvent>& into, const std::vector<NoteEvent>& more);
