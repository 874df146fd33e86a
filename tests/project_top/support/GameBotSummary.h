#pragma once
// One line per wave a bot played (each player's score, lives and kills as
// the wave ended), compared with a golden file kept beside the test. A
// change to how the game plays shows as the first differing lines. To take
// a change on purpose, run the test with GAME_BOT_REGENERATE=1: it then
// writes the file instead of comparing, and the new file is committed with
// the change that caused it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "GameController.h"
#include "PlayerData.h"

namespace gamebot {

class WaveSummary {
public:
    // After each frame: a new wave number closes the line of the last one.
    void afterFrame(const GameController* game) {
        if (game == nullptr) return;
        if (game->wave != wave && wave > 0) lines.push_back(line);
        wave = game->wave;
        std::ostringstream text;
        text << "wave " << wave;
        for (const std::unique_ptr<PlayerData>& player : game->players) {
            if (!player->hasJoined()) continue;
            text << " | p" << player->player + 1 << " score " << player->score << " lives " << player->lives
                 << " kills " << player->kills;
        }
        line = text.str();
    }
    // The game has ended: its last wave's line closes.
    void finish() {
        if (wave > 0) lines.push_back(line);
        wave = 0;
    }

    const std::vector<std::string>& summary() const { return lines; }

    // Compares with (or, when asked to, writes) the golden file.
    void expectGolden(const std::string& path) const {
        std::string text;
        for (const std::string& l : lines) text += l + "\n";
        const char* regenerate = std::getenv("GAME_BOT_REGENERATE");
        if (regenerate != nullptr && *regenerate != '\0' && *regenerate != '0') {
            std::ofstream(path, std::ios::binary) << text;
            std::printf("wrote %s (%zu waves)\n", path.c_str(), lines.size());
            return;
        }
        std::ifstream file(path, std::ios::binary);
        ASSERT_TRUE(file) << "no golden summary " << path << ": run with GAME_BOT_REGENERATE=1 to write it";
        std::vector<std::string> golden;
        for (std::string l; std::getline(file, l);) golden.push_back(l);
        EXPECT_EQ(golden.size(), lines.size()) << "waves in the golden summary " << path;
        std::string diff;
        int shown = 0;
        for (size_t i = 0; i < std::max(golden.size(), lines.size()) && shown < 8; ++i) {
            const std::string want = i < golden.size() ? golden[i] : "(none)";
            const std::string got = i < lines.size() ? lines[i] : "(none)";
            if (want == got) continue;
            diff += "- " + want + "\n+ " + got + "\n";
            ++shown;
        }
        EXPECT_TRUE(diff.empty()) << "the game played differently from " << path
                                  << " (- golden, + now; GAME_BOT_REGENERATE=1 rewrites it if the change is meant):\n"
                                  << diff;
    }

private:
    std::vector<std::string> lines;
    std::string line;
    std::int32_t wave = 0;
};

}  // namespace gamebot
