/*
 * Doubles and adds 32 times, advancing the shared rand() sequence 32 steps.
 */
#include "RandomWord.h"

#include <cstdlib>

std::uint32_t drawRandomWord() {
    std::uint32_t word = 0;
    for (int bit = 0; bit < 32; ++bit) {
        word = word * 2u + static_cast<std::uint32_t>(std::rand() % 2);
    }
    return word;
}
