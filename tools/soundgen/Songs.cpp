/*
 * Writes three looping pieces as grids of sixteenth notes and has the sequencer turn them into
 * samples. Each song function gets its tempo and echo from songAt, fills one Track per instrument,
 * then copies the tracks into the Song and calls renderSong. Notes come either from text patterns
 * or from arithmetic on chords, which chordNamed reads and rootFrom places in a register. Steps
 * count from the top of the song, so bar b starts at b * 16, and each text pattern needs sixteen
 * tokens a bar to stay aligned with the other tracks.
 */
#include "Songs.h"

#include <sstream>
#include <stdexcept>

#include "Sequencer.h"

namespace {

// A chord as a root pitch class (0 = C) and the intervals above it.
struct Chord {
    // Stays within 0..11 and carries no octave; rootFrom chooses the octave for the part being
    // written.
    int root;
    std::vector<int> intervals;
};

// Reads a capital letter A to G, an optional 'b' or '#', and takes the rest as the quality. The
// letter indexes the table directly, so it must be in that range. A flat adds 11 rather than
// subtracting 1, which keeps the remainder positive: "Bb" is (11 + 11) % 12 = 10, a major triad
// because nothing follows the flat. A quality other than "", "m" or "7" throws.
Chord chordNamed(const std::string& name) {
    static const int semitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    int root = semitone[name.at(0) - 'A'];
    size_t pos = 1;
    if (pos < name.size() && name[pos] == 'b') {
        root = (root + 11) % 12;
        ++pos;
    } else if (pos < name.size() && name[pos] == '#') {
        root = (root + 1) % 12;
        ++pos;
    }
    const std::string quality = name.substr(pos);
    if (quality.empty()) return {root, {0, 4, 7}};
    if (quality == "m") return {root, {0, 3, 7}};
    if (quality == "7") return {root, {0, 4, 7, 10}};
    throw std::runtime_error("unknown chord " + name);
}

// Names are split at white space and keep their order, so the songs can use the bar number as the
// index into the result.
std::vector<Chord> chordsNamed(const std::string& names) {
    std::istringstream in(names);
    std::vector<Chord> out;
    std::string name;
    while (in >> name) out.push_back(chordNamed(name));
    return out;
}

// The lowest MIDI note of the chord's root at or above `floor`.
int rootFrom(const Chord& chord, int floor) { return floor + ((chord.root - floor) % 12 + 12) % 12; }

// Stabs of fixed chord voicings on the "x" steps of a one-bar rhythm, `length` sixteenths each.
void addStabs(Track& track, int bar, const std::vector<int>& voicing, const std::string& rhythm, int length,
              float velocity) {
    // The rhythm gives the steps and accents, the voicing the pitches: four hits with a four-note
    // voicing add sixteen notes. The hit's velocity scales the one passed in, and a hit of 0.75
    // leaves it unchanged.
    for (const NoteEvent& hit : parseHits(rhythm, bar * 16))
        for (int note : voicing)
            track.notes.push_back({hit.step, length, double(note), velocity * hit.velocity / 0.75f});
}

// The space after each copy keeps its last token from running into the first token of the next.
std::string repeat(const std::string& bar, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += bar + " ";
    return out;
}

// Shifts a note by `degrees` steps along the major scale of `tonic` (a pitch class); used for
// the harmony voice, which moves a third below the tune and stays in key.
double diatonicShift(double note, int degrees, int tonic) {
    static const int major[] = {0, 2, 4, 5, 7, 9, 11};
    // Distance from the tonic in semitones. It is split into whole octaves and a remainder of
    // 0..11, so that one octave of the scale table is enough.
    const int rel = int(note) - tonic;
    // Integer division rounds towards zero, so notes below the tonic need the - 11 to round down:
    // rel = -1 gives octave -1 and offset 11.
    int octave = rel >= 0 ? rel / 12 : (rel - 11) / 12;
    const int offset = rel - octave * 12;
    // Finds the highest scale degree at or below the note, so a note outside the scale counts as
    // the scale note beneath it. The bound of 6 keeps degree + 1 inside the table.
    int degree = 0;
    while (degree < 6 && major[degree + 1] <= offset) ++degree;
    int target = degree + degrees;
    // Wraps the degree into 0..6 and carries the octave along. With tonic 5 and degrees -2, note
    // 65 has octave 5 and degree 0; target -2 becomes 5 in octave 4, giving 5 + 48 + 9 = 62.
    while (target < 0) {
        target += 7;
        --octave;
    }
    while (target >= 7) {
        target -= 7;
        ++octave;
    }
    return double(tonic + octave * 12 + major[target]);
}

// Swing stays at its default of 0 and the track list starts empty; the caller sets both as needed.
Song songAt(int samplesPerStep, int bars, int delaySteps, float delayFeedback) {
    Song song;
    song.samplesPerStep = samplesPerStep;
    song.steps = bars * 16;
    song.delaySteps = delaySteps;
    song.delayFeedback = delayFeedback;
    return song;
}

}  // namespace

// A funk groove in D dorian, about 100 beats a minute, 20 bars: four of rhythm section, eight with
// the lead's tune, four over a darker turn (Bb, A7), four of groove with a drum fill leading home.
Signal songMenu() {
    using namespace instruments;
    // Four steps make a beat, so the tempo is 60 * 22050 / (4 * 3300). The echo of 3 steps is 9900
    // samples, about 0.45 s.
    Song song = songAt(3300, 20, 3, 0.3f);  // 100.2 beats a minute
    // 0.12 of a 3300-sample step delays the off-beat sixteenths by 396 samples, about 18 ms.
    song.swing = 0.12f;

    // One chord per bar, used only to choose the voicings below. The bass and lead are written out
    // by hand over the same changes, so a chord altered here must be altered there too.
    const std::string bars[] = {"Dm", "Dm", "G",  "G",  "Dm", "Dm", "G",  "G",  "Dm", "Dm",
                                "G",  "G",  "Bb", "A7", "Dm", "Dm", "Dm", "Dm", "G",  "G"};

    // The numbers after the empty note list are gain, pan, echo send and seed. The seeds differ
    // between all the tracks of the three songs.
    Track bass{slapBass(), {}, 0.55f, 0.0f, 0.0f, 11};
    // Four bars played three times cover bars 0 to 11; the two passages that follow start at bars
    // 12 and 16 and complete the twenty.
    const std::string bassLine = repeat(
        "D2 - . D2 D3 . . D2 . . F2 . G2 . A2 C3 | D2 - . D2 D3 . C3 . A2 . . G2 . F2 E2 . |"
        "G2 - . G2 G3 . . G2 . . B2 . C3 . D3 F3 | G2 - . G2 G3 . F3 . D3 . . C3 . B2 A2 . |",
        3);
    appendNotes(bass.notes, parseNotes(bassLine, 0, 0.85f));
    appendNotes(bass.notes,
                parseNotes("Bb1 - . Bb1 Bb2 . . Bb1 . . D2 . F2 . A2 . | A1 - . A1 A2 . . A1 . . C#2 . E2 . G2 . |"
                           "D2 - . D2 D3 . . D2 . . F2 . G2 . A2 C3 | D2 - . D2 D3 . C3 . A2 . . G2 . F2 E2 . |",
                           12 * 16, 0.85f));
    appendNotes(bass.notes,
                parseNotes("D2 - . D2 D3 . . D2 . . F2 . G2 . A2 C3 | D2 - . D2 D3 . C3 . A2 . . G2 . F2 E2 . |"
                           "G2 - . G2 G3 . . G2 . . B2 . C3 . D3 F3 | G2 - . G2 G3 . F3 . D3 . . C3 . B2 A2 . |",
                           16 * 16, 0.85f));

    Track keys{electricPiano(), {}, 0.2f, -0.35f, 0.1f, 12};
    Track strings{pad(), {}, 0.09f, 0.4f, 0.0f, 13};
    for (int bar = 0; bar < 20; ++bar) {
        // Dm and G share three of their four notes and differ only in 60 against 59, so the hand
        // barely moves between them. The last branch takes whatever name is left, which in this
        // song is A7.
        std::vector<int> voicing;
        const std::string& chord = bars[bar];
        if (chord == "Dm")
            voicing = {53, 57, 60, 64};  // F A C E: D minor ninth without its root
        else if (chord == "G")
            voicing = {53, 57, 59, 64};  // F A B E: G thirteenth
        else if (chord == "Bb")
            voicing = {58, 62, 65, 69};  // Bb major seventh
        else
            voicing = {55, 61, 64, 70};  // G C# E Bb: A seventh, flat ninth
        // The rhythm alternates between even and odd bars, and neither version plays on the
        // downbeat, where bass and kick both land.
        addStabs(keys, bar, voicing, bar % 2 ? ". . x . . x . . . . x . x . . ." : ". . x . . . x . . x . . x . . .", 2,
                 0.7f);
        // The pad enters at bar 12 and holds each chord for the whole bar. Its lowest note is
        // dropped an octave: over Bb, 58 becomes 46 under 62, 65 and 69.
        if (bar >= 12) strings.notes.push_back({bar * 16, 16, double(voicing[0] - 12), 0.6f});
        if (bar >= 12)
            for (size_t i = 1; i < voicing.size(); ++i)
                strings.notes.push_back({bar * 16, 16, double(voicing[i]), 0.6f});
    }

    // Twelve bars from bar 4: eight of tune, then four over the Bb and A7 turn. The lead rests
    // from bar 16 to the end.
    Track lead{synthLead(), {}, 0.4f, 0.15f, 0.3f, 14};
    appendNotes(lead.notes, parseNotes("A4 - . A4 C5 - A4 . G4 - F4 . D4 - - . | . . . . F4 . G4 . A4 - - . . . . . |"
                                       "B4 - . B4 D5 - B4 . A4 - G4 . F4 - - . | . . . . E4 . F4 . G4 - - . . . . . |"
                                       "A4 - . A4 C5 - D5 . E5 - D5 . C5 - A4 . | C5 - - . A4 - - . G4 . A4 . . . . . |"
                                       "B4 - . D5 . F5 - E5 - . D5 . B4 - G4 . | A4 - - - - - - - . . . . . . . . |"
                                       "F5 - - . E5 - D5 - - - . . A4 . D5 . | E5 - - . C#5 - - . A4 - - . G4 . E4 . |"
                                       "F4 - - . A4 - - . D5 - - - C5 - A4 . | D5 - - - - - - - . . . . . . . . |",
                                       4 * 16, 0.8f));

    Track kickTrack{kick(), {}, 0.9f, 0.0f, 0.0f, 15};
    Track snareTrack{snare(), {}, 0.5f, 0.05f, 0.0f, 16};
    Track hats{hatClosed(), {}, 0.3f, 0.25f, 0.0f, 17};
    Track openHats{hatOpen(), {}, 0.22f, 0.25f, 0.0f, 18};
    Track claps{clap(), {}, 0.25f, -0.1f, 0.0f, 19};
    // The closed hat leaves step 14 free for the open one. In the last bar it stops after step 9
    // and the open hat is left out, which clears room for the snare fill. The claps double the
    // snare's accents on steps 4 and 12 through bars 4 to 11.
    for (int bar = 0; bar < 20; ++bar) {
        const bool fill = bar == 19;
        appendNotes(kickTrack.notes, parseHits("X . . x . . . . . . x . . x . .", bar * 16));
        appendNotes(snareTrack.notes,
                    parseHits(fill ? ". . . . X . . g . . x x X . x X" : ". . . . X . . g . g . . X . . g", bar * 16));
        appendNotes(hats.notes,
                    parseHits(fill ? "x g x g x g x g x g . . . . . ." : "x g x g x g x g x g x g x g . g", bar * 16));
        if (!fill) appendNotes(openHats.notes, parseHits(". . . . . . . . . . . . . . x .", bar * 16));
        if (bar >= 4 && bar < 12) appendNotes(claps.notes, parseHits(". . . . x . . . . . . . x . . .", bar * 16));
    }

    // The list copies the tracks, so the notes must be complete by now; anything added to the
    // local tracks afterwards would not be heard.
    song.tracks = {bass, keys, strings, lead, kickTrack, snareTrack, hats, openHats, claps};
    return renderSong(song);
}

// A march in C major at 120 beats a minute, 16 bars: oom-pah brass and tuba, the trumpet's tune,
// a lift through Ab and Bb in the third phrase with a glockenspiel doubling, a snare roll home.
Signal songWin() {
    using namespace instruments;
    // Exactly 120 would need 22050 * 60 / 480 = 2756.25 samples a step, and a step must be a whole
    // number.
    Song song = songAt(2756, 16, 6, 0.25f);  // 120.0 beats a minute

    // Must name sixteen chords, one for each bar, because the loop indexes the list without a
    // check.
    const std::vector<Chord> chords = chordsNamed("C F C G Am F G G C F Ab Bb F G C G");
    Track tubaTrack{tuba(), {}, 0.5f, 0.0f, 0.0f, 21};
    Track section{brassSection(), {}, 0.16f, -0.3f, 0.0f, 22};
    Track timp{timpani(), {}, 0.5f, -0.2f, 0.0f, 23};
    for (int bar = 0; bar < 16; ++bar) {
        const Chord& c = chords[size_t(bar)];
        // Lands in 36..47. For G, (7 - 36) % 12 is -5, and adding 12 gives 7, so the root is 43.
        const int root = rootFrom(c, 36);
        tubaTrack.notes.push_back({bar * 16, 3, double(root), 0.9f});
        // The fifth on the third beat drops an octave when it would reach 48, which keeps the tuba
        // within 36..47: G at 43 is answered by 38 instead of 50.
        tubaTrack.notes.push_back({bar * 16 + 8, 3, double(root + 7 - (root + 7 >= 48 ? 12 : 0)), 0.8f});
        std::vector<int> voicing;
        // Tones above 72 are folded down an octave, so the stabs stay within 60..72 whatever the
        // root. G gives 67, 71 and 62 in place of 74.
        const int low = rootFrom(c, 60);
        for (int interval : c.intervals) voicing.push_back(low + interval > 72 ? low + interval - 12 : low + interval);
        addStabs(section, bar, voicing,
                 bar >= 12 ? "X . . . x . x . X . . . x . x ." : ". . . . x . . . . . . . x . x .", 2, 0.8f);
        // The timpani mark the start of each four-bar phrase, with a root between 41 and 52.
        if (bar % 4 == 0) timp.notes.push_back({bar * 16, 4, double(rootFrom(c, 41)), 0.9f});
    }

    const std::string tune =
        "G4 - - . C5 - - . E5 - - . G5 - - . | A5 - - - - - . . G5 - F5 . A5 - - . |"
        "G5 - - . E5 - C5 . E5 - - . D5 - C5 . | D5 - - - - - - - - - - . . . . . |"
        "C5 - - . E5 - - . A5 - - . G5 - E5 . | F5 - - . A5 - - . C6 - - - A5 - - . |"
        "B5 - - . A5 - G5 . F5 - - . D5 - - . | G5 - - - - - - - . . . . D5 . F5 . |"
        "E5 - - . G5 - - . C6 - - - - - . . | A5 - - . G5 - F5 . E5 - - . F5 - - . |"
        "Eb5 - - . C5 - Eb5 . Ab5 - - - - - . . | F5 - - . D5 - F5 . Bb5 - - - - - - . |"
        "C6 - - - - - . . A5 - - . F5 - - . | B5 - - - - - . . D6 - - . B5 - - . |"
        "C6 - - - - - - - G5 - - . E5 - - . | D5 - - . G4 - - . B4 - - . D5 - - . |";
    Track lead{trumpet(), {}, 0.33f, 0.1f, 0.25f, 24};
    appendNotes(lead.notes, parseNotes(tune, 0, 0.9f));
    Track glock{glockenspiel(), {}, 0.16f, 0.35f, 0.2f, 25};
    // Parses the same text from the same first step, so the bells stay locked to the trumpet. Only
    // notes from bar 8 on are kept, raised an octave.
    for (const NoteEvent& n : parseNotes(tune, 0, 0.7f))
        if (n.step >= 8 * 16) glock.notes.push_back({n.step, n.length, n.note + 12.0, n.velocity});

    Track kickTrack{kick(), {}, 0.7f, 0.0f, 0.0f, 26};
    Track snareTrack{snare(), {}, 0.42f, 0.1f, 0.0f, 27};
    Track hats{hatClosed(), {}, 0.22f, 0.3f, 0.0f, 28};
    Track cymbal{crash(), {}, 0.25f, -0.3f, 0.0f, 29};
    // The last bar swaps the snare pattern for a roll. The cymbal falls on bars 0 and 8, so when
    // the piece loops the roll leads into a crash.
    for (int bar = 0; bar < 16; ++bar) {
        const bool roll = bar == 15;
        appendNotes(kickTrack.notes, parseHits("X . . . . . . . x . . . . . . .", bar * 16));
        appendNotes(snareTrack.notes,
                    parseHits(roll ? "x g g g x g g g x g x g X x X X" : ". . . . X . . g . . . . X . g g", bar * 16));
        appendNotes(hats.notes, parseHits("x . x . x . x . x . x . x . x .", bar * 16));
        if (bar % 8 == 0) appendNotes(cymbal.notes, parseHits("X", bar * 16));
    }

    song.tracks = {tubaTrack, section, timp, lead, glock, kickTrack, snareTrack, hats, cymbal};
    return renderSong(song);
}

// Chip music in F major at 150 beats a minute, 24 bars: a bouncy tune over broken chords and a
// hopping triangle bass, a second phrase, then the tune again with a harmony a third below.
Signal songCutscene() {
    using namespace instruments;
    // 2205 samples are exactly a tenth of a second, so the 384 steps last 38.4 s.
    Song song = songAt(2205, 24, 3, 0.3f);  // 150 beats a minute

    const std::vector<Chord> chords = chordsNamed("F Dm Bb C F Dm Gm C Bb C Am Dm Gm C F C7 F Dm Bb C F Dm Gm C");
    Track arp{chipPulse(0.125), {}, 0.2f, -0.4f, 0.0f, 31};
    Track bass{chipTriangle(), {}, 0.55f, 0.0f, 0.0f, 32};
    // Indexes into tones, so four must exist. The up-and-down figure takes six steps and so shifts
    // against the four-step beat; it starts again with each bar.
    const int arpOrder[] = {0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 2, 1, 0, 1, 2, 3};
    for (int bar = 0; bar < 24; ++bar) {
        const Chord& c = chords[size_t(bar)];
        const int low = rootFrom(c, 60);
        std::vector<int> tones;
        for (int interval : c.intervals) tones.push_back(low + interval);
        // A triad gets its root again an octave up: F becomes 65, 69, 72, 77. C7 already has four
        // tones and is left alone.
        if (tones.size() < 4) tones.push_back(low + 12);
        for (int step = 0; step < 16; ++step)
            arp.notes.push_back(
                {bar * 16 + step, 1, double(tones[size_t(arpOrder[step])]), step % 4 == 0 ? 0.6f : 0.4f});
        const int root = rootFrom(c, 41);
        const int bassSteps[] = {0, 2, 4, 6, 8, 10, 12, 14};
        // The bass hops between the root and its octave, with the fifth replacing the root at step
        // 12.
        const int bassOffsets[] = {0, 12, 0, 12, 0, 12, 7, 12};
        for (int i = 0; i < 8; ++i)
            bass.notes.push_back({bar * 16 + bassSteps[i], 1, double(root + bassOffsets[i]), 0.9f});
    }

    const std::string tuneA =
        "C5 . A4 . C5 . F5 . E5 . F5 . A5 - . . | F5 . D5 . A4 . D5 . F5 - E5 . D5 - . . |"
        "D5 . F5 . Bb5 . A5 . G5 - F5 . D5 - . . | E5 . G5 . C6 - - . Bb5 . A5 . G5 - . . |"
        "A5 . F5 . C5 . F5 . A5 . C6 . A5 - . . | F5 . D5 . A4 . D5 . F5 . A5 . D6 - . . |"
        "Bb5 - A5 . G5 - F5 . D5 - E5 . G5 - . . | E5 - - - C5 - - - G4 . . . . . . . |";
    const std::string tuneB =
        "D5 - - . F5 - - . Bb5 - - . A5 . G5 . | E5 - - . G5 - - . C6 - - . Bb5 . G5 . |"
        "A5 - - . E5 - - . C5 - - . E5 . A5 . | F5 - - - - - . . D5 . E5 . F5 . A5 . |"
        "G5 - - . Bb5 - - . D6 - - . C6 . Bb5 . | A5 - - . G5 - - . E5 - - . C5 . E5 . |"
        "F5 - - - - - - . . . A4 . C5 . E5 . | G5 - - . E5 - - . Bb4 - - . C5 . . . |";
    Track lead{chipPulse(0.25), {}, 0.34f, 0.15f, 0.25f, 33};
    // The first tune fills bars 0 to 7 and returns at bar 16; the second fills the eight bars
    // between.
    appendNotes(lead.notes, parseNotes(tuneA, 0, 0.85f));
    appendNotes(lead.notes, parseNotes(tuneB, 8 * 16, 0.85f));
    appendNotes(lead.notes, parseNotes(tuneA, 16 * 16, 0.85f));
    Track harmony{chipPulse(0.5), {}, 0.16f, -0.2f, 0.0f, 34};
    // Follows the returning tune step for step. Two degrees down in F, whose pitch class is 5,
    // turns 72 into 69 and 69 into 65, a minor or a major third as the key requires.
    for (const NoteEvent& n : parseNotes(tuneA, 16 * 16, 0.7f))
        harmony.notes.push_back({n.step, n.length, diatonicShift(n.note, -2, 5), n.velocity});

    Track kicks{chipKick(), {}, 0.6f, 0.0f, 0.0f, 35};
    Track snares{chipSnare(), {}, 0.3f, 0.1f, 0.0f, 36};
    Track hats{chipHat(), {}, 0.16f, 0.3f, 0.0f, 37};
    for (int bar = 0; bar < 24; ++bar) {
        // The fills close the second phrase and the whole piece; only the snare changes.
        const bool fill = bar == 15 || bar == 23;
        appendNotes(kicks.notes, parseHits("X . . . . . . . X . . x . . . .", bar * 16));
        appendNotes(snares.notes,
                    parseHits(fill ? ". . . . X . . . . . x . X x x x" : ". . . . X . . . . . . . X . . .", bar * 16));
        appendNotes(hats.notes, parseHits("x . x . x . x . x . x . x . x x", bar * 16));
    }

    song.tracks = {arp, bass, lead, harmony, kicks, snares, hats};
    return renderSong(song);
}
