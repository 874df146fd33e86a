#pragma once
// The fixed list of countries the player may name: a two-letter code and the
// latitude and longitude (degrees, north and east positive) of a place in
// the country, in the order of the country names' string ids, entry 0 being
// "not specified". Choosers show it sorted by code, entry 0 first.
#include <array>
#include <cstdint>

#include "V3.h"

class Config;

struct Country {
    char code[3];
    float latitude;
    float longitude;
};

namespace CountryTable {
constexpr int COUNT = 241;

// Entry 0 to COUNT - 1, in string-id order.
const Country& entry(int index);
// The string id of the entry's name.
int nameId(int index);
// Position in the chooser's list -> entry: entry 0, then the others by code
// in byte order (a selection sort in which the first of equal codes wins).
std::array<std::int32_t, COUNT> listOrder();
// The next position after current, wrapping, whose code begins with the typed
// character once lowered, testing current itself last; current when none.
std::int32_t letterJump(const std::array<std::int32_t, COUNT>& order, std::int32_t current, char typed);
// The entry's place as a unit vector on the globe.
V3 globeVector(const Country& country);
// The record's country code and globe vector become the entry's.
void writeTo(Config& config, const Country& country);
}  // namespace CountryTable
