/*
 * Turns text patterns into note events and mixes a song's tracks into one interleaved stereo loop.
 * Each pattern token takes one step, and bar lines take none. renderSong plays each note through
 * its track's instrument, adds it to left, right and an echo send, then lays the echo over the
 * mix. Positions are taken modulo the song's length, so that length must not be 0.
 */
#include "Sequencer.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "Pitch.h"

namespace {

double parseNoteName(const std::string& token) {
    static const int semitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (token.size() < 2 || token[0] < 'A' || token[0] > 'G') throw std::runtime_error("bad note '" + token + "'");
    int note = semitone[token[0] - 'A'];
    size_t pos = 1;
    if (token[pos] == '#') {
        ++note;
        ++pos;
    } else if (token[pos] == 'b') {
        --note;
        ++pos;
    }
    if (pos + 1 != token.size() || token[pos] < '0' || token[pos] > '9')
        throw std::runtime_error("bad note '" + token + "'");
    const int octave = token[pos] - '0';
    // A4 gives (4 + 1) * 12 + 9 = 69. An accidental may cross the octave: Cb4 is 59, the same as
    // B3.
    return double((octave + 1) * 12 + note);
}

std::vector<std::string> tokens(std::string text) {
    for (char& c : text)
        if (c == '|') c = ' ';
    std::istringstream in(text);
    std::vector<std::string> out;
    std::string token;
    while (in >> token) out.push_back(token);
    return out;
}

}  // namespace

std::vector<NoteEvent> parseNotes(const std::string& text, int firstStep, float velocity) {
    std::vector<NoteEvent> out;
    bool open = false;
    int step = firstStep;
    for (const std::string& token : tokens(text)) {
        if (token == "-") {
            // "C4 - - ." becomes one event of length 3 and a rest. A dash after a rest or before
            // the first note only passes time, which also keeps back() off an empty list.
            if (open) ++out.back().length;
        } else if (token == ".") {
            open = false;
        } else {
            out.push_back({step, 1, parseNoteName(token), velocity});
            open = true;
        }
        ++step;
    }
    return out;
}

std::vector<NoteEvent> parseHits(const std::string& text, int firstStep) {
    std::vector<NoteEvent> out;
    int step = firstStep;
    for (const std::string& token : tokens(text)) {
        if (token == "x")
            out.push_back({step, 1, 60.0, 0.75f});
        else if (token == "X")
            out.push_back({step, 1, 60.0, 1.0f});
        else if (token == "g")
            out.push_back({step, 1, 60.0, 0.3f});
        else if (token != ".")
            throw std::runtime_error("bad hit '" + token + "'");
        ++step;
    }
    return out;
}

void appendNotes(std::vector<NoteEvent>& into, const std::vector<NoteEvent>& more) {
    into.insert(into.end(), more.begin(), more.end());
}

Signal renderSong(const Song& song) {
    const size_t frames = size_t(song.steps) * size_t(song.samplesPerStep);
    Signal left(frames, 0.0f), right(frames, 0.0f), send(frames, 0.0f);
    for (const Track& track : song.tracks) {
        // Constant-power pan.
        const float angle = float((track.pan + 1.0f) * M_PI / 4.0);
        const float gainL = track.gain * std::cos(angle), gainR = track.gain * std::sin(angle);
        uint64_t index = 0;
        for (const NoteEvent& note : track.notes) {
            const int offbeat = note.step % 2;
            // Odd steps start late by swing times a step: 0.2 with 2000 samples per step is 400
            // samples.
            const size_t start = size_t(note.step) * size_t(song.samplesPerStep) +
                                 size_t(offbeat ? std::lround(song.swing * float(song.samplesPerStep)) : 0);
            const float gate = float(note.length * song.samplesPerStep) / SAMPLE_RATE_F;
            // The running index gives repeated hits different seeds, yet the same ones on each
            // render. Inserting a note shifts the seeds of those after it in the track.
            const Signal voice =
                track.instrument(midiToHz(note.note), gate, note.velocity, track.seed * 1000003u + index++);
            for (size_t i = 0; i < voice.size(); ++i) {
                // Whatever rings past the end of the song sounds again over its beginning.
                const size_t at = (start + i) % frames;
                left[at] += voice[i] * gainL;
                right[at] += voice[i] * gainR;
                // The send takes the voice before gain and pan, so changing track.gain leaves the
                // track's echo as loud as before.
                send[at] += voice[i] * track.delaySend;
            }
        }
    }
    // Ping-pong echo as a row of taps around the loop: without feedback state it stays periodic.
    const size_t delay = size_t(song.delaySteps) * size_t(song.samplesPerStep);
    float level = song.delayFeedback;
    // With feedback 0.5 the taps are 0.5 on the right, 0.25 on the left, and so on down to about
    // 0.016 at the sixth.
    for (int tap = 1; tap <= 6; ++tap, level *= song.delayFeedback) {
        Signal& side = tap % 2 ? right : left;
        const size_t shift = delay * size_t(tap);
        for (size_t i = 0; i < frames; ++i) side[(i + shift) % frames] += send[i] * level;
    }
    Signal out(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
        out[2 * i] = left[i];
        out[2 * i + 1] = right[i];
    }
    return out;
}
