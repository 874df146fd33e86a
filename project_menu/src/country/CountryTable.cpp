/*
 * Holds the country list and turns a chosen entry into what the player's record stores. Two
 * numberings meet here: an entry index addresses COUNTRIES and, offset by COUNTRYNONE, the
 * country's name, while a list position is a row of the chooser. listOrder builds the array that
 * leads from position to entry, and letterJump searches in positions with that array. globeVector
 * and writeTo take the Country itself. The table is constant, so nothing here keeps state between
 * calls.
 */
#include "CountryTable.h"

#include <cctype>
#include <cmath>
#include <cstring>

#include "Config.h"
#include "ErrorManager.h"
#include "Language.h"
#include "LocationToVector.h"
#include "MathConstants.h"

namespace {
// A plausible place in each country, mostly its capital.
// clang-format off
const Country COUNTRIES[CountryTable::COUNT] = {
    {"--", 0.0f, 0.0f},
    {"AF", 34.46f, 69.18f},
    {"AL", 41.33f, 19.82f},
    {"DZ", 36.75f, 3.06f},
    {"AS", -14.28f, -170.7f},
    {"AD", 42.51f, 1.52f},
    {"AO", -8.84f, 13.23f},
    {"AI", 18.22f, -63.05f},
    {"AQ", -80.0f, 0.0f},
    {"AG", 17.12f, -61.85f},
    {"AR", -34.6f, -58.38f},
    {"AM", 40.18f, 44.51f},
    {"AW", 12.52f, -70.03f},
    {"AU", -34.75f, 149.13f},
    {"AT", 48.21f, 16.37f},
    {"AZ", 40.41f, 49.87f},
    {"BS", 25.05f, -77.35f},
    {"BH", 26.23f, 50.59f},
    {"BD", 23.81f, 90.41f},
    {"BB", 13.1f, -59.62f},
    {"BY", 53.9f, 27.57f},
    {"BE", 50.85f, 4.35f},
    {"BZ", 17.25f, -88.77f},
    {"BJ", 6.5f, 2.6f},
    {"BM", 32.29f, -64.78f},
    {"BT", 27.47f, 89.64f},
    {"BO", -16.5f, -68.15f},
    {"BA", 43.86f, 18.41f},
    {"BW", -24.65f, 25.91f},
    {"BV", -54.42f, 3.36f},
    {"BR", -15.79f, -47.88f},
    {"IO", -7.31f, 72.42f},
    {"BN", 4.94f, 114.95f},
    {"BG", 42.7f, 23.32f},
    {"BF", 12.37f, -1.52f},
    {"BI", -3.38f, 29.36f},
    {"KH", 11.56f, 104.92f},
    {"CM", 3.85f, 11.5f},
    {"CA", 45.42f, -75.7f},
    {"CV", 14.93f, -23.51f},
    {"KY", 19.29f, -81.37f},
    {"CF", 4.39f, 18.56f},
    {"TD", 12.13f, 15.06f},
    {"CL", -33.45f, -70.67f},
    {"CN", 39.9f, 116.41f},
    {"CX", -10.49f, 105.62f},
    {"CC", -12.19f, 96.83f},
    {"CO", 4.71f, -74.07f},
    {"KM", -11.7f, 43.26f},
    {"CG", -4.27f, 15.28f},
    {"CD", -4.44f, 15.27f},
    {"CK", -21.21f, -159.78f},
    {"CR", 9.93f, -84.08f},
    {"CI", 6.83f, -5.29f},
    {"HR", 45.81f, 15.98f},
    {"CU", 23.11f, -82.37f},
    {"CY", 35.19f, 33.38f},
    {"CZ", 50.08f, 14.44f},
    {"DK", 55.68f, 12.57f},
    {"DJ", 11.59f, 43.15f},
    {"DM", 15.3f, -61.39f},
    {"DO", 18.49f, -69.93f},
    {"TP", -8.56f, 125.57f},
    {"EC", -0.18f, -78.47f},
    {"EG", 30.04f, 31.24f},
    {"SV", 13.69f, -89.22f},
    {"GQ", 3.75f, 8.78f},
    {"ER", 15.32f, 38.93f},
    {"EE", 59.44f, 24.75f},
    {"ET", 9.03f, 38.74f},
    {"FK", -51.7f, -57.85f},
    {"FO", 62.01f, -6.77f},
    {"FJ", -18.14f, 178.44f},
    {"FI", 60.17f, 24.94f},
    {"FR", 48.83f, 2.33f},
    {"FX", 48.83f, 2.33f},
    {"GF", 4.92f, -52.33f},
    {"PF", -17.54f, -149.57f},
    {"TF", -49.35f, 70.22f},
    {"GA", 0.42f, 9.47f},
    {"GM", 13.45f, -16.58f},
    {"GE", 41.72f, 44.79f},
    {"DE", 52.52f, 13.4f},
    {"GH", 5.6f, -0.19f},
    {"GI", 36.14f, -5.35f},
    {"GR", 37.98f, 23.73f},
    {"GL", 64.16f, -50.41f},
    {"GD", 12.06f, -61.75f},
    {"GP", 16.24f, -61.53f},
    {"GU", 13.47f, 144.75f},
    {"GT", 14.63f, -90.51f},
    {"GN", 9.64f, -13.58f},
    {"GW", 11.86f, -15.6f},
    {"GY", 6.8f, -58.16f},
    {"HT", 18.59f, -72.31f},
    {"HM", -53.08f, 73.5f},
    {"VA", 41.9f, 12.45f},
    {"HN", 14.07f, -87.19f},
    {"HK", 22.32f, 114.17f},
    {"HU", 47.5f, 19.04f},
    {"IS", 64.15f, -21.94f},
    {"IN", 28.61f, 77.21f},
    {"ID", -6.21f, 106.85f},
    {"IR", 35.69f, 51.39f},
    {"IQ", 33.32f, 44.36f},
    {"IE", 53.35f, -6.26f},
    {"IL", 31.77f, 35.21f},
    {"IT", 41.9f, 12.5f},
    {"JM", 18.02f, -76.8f},
    {"JP", 35.68f, 139.69f},
    {"JO", 31.95f, 35.93f},
    {"KZ", 51.17f, 71.45f},
    {"KE", -1.29f, 36.82f},
    {"KI", 1.45f, 173.03f},
    {"KP", 39.04f, 125.76f},
    {"KR", 37.57f, 126.98f},
    {"KW", 29.38f, 47.99f},
    {"KG", 42.87f, 74.59f},
    {"LA", 17.98f, 102.63f},
    {"LV", 56.95f, 24.11f},
    {"LB", 33.89f, 35.5f},
    {"LS", -29.31f, 27.48f},
    {"LR", 6.3f, -10.8f},
    {"LY", 32.89f, 13.19f},
    {"LI", 47.14f, 9.52f},
    {"LT", 54.69f, 25.28f},
    {"LU", 49.61f, 6.13f},
    {"MO", 22.2f, 113.54f},
    {"MK", 42.0f, 21.43f},
    {"MG", -18.88f, 47.51f},
    {"MW", -13.96f, 33.77f},
    {"MY", 3.14f, 101.69f},
    {"MV", 4.18f, 73.51f},
    {"ML", 12.64f, -8.0f},
    {"MT", 35.9f, 14.51f},
    {"MH", 7.12f, 171.18f},
    {"MQ", 14.6f, -61.07f},
    {"MR", 18.08f, -15.98f},
    {"MU", -20.16f, 57.5f},
    {"YT", -12.78f, 45.23f},
    {"MX", 19.43f, -99.13f},
    {"FM", 6.92f, 158.16f},
    {"MD", 47.01f, 28.86f},
    {"MC", 43.74f, 7.42f},
    {"MN", 47.89f, 106.91f},
    {"MS", 16.71f, -62.22f},
    {"MA", 34.02f, -6.84f},
    {"MZ", -25.97f, 32.57f},
    {"MM", 19.76f, 96.08f},
    {"NA", -22.56f, 17.08f},
    {"NR", -0.55f, 166.92f},
    {"NP", 27.72f, 85.32f},
    {"NL", 52.37f, 4.9f},
    {"AN", 12.11f, -68.93f},
    {"NC", -22.28f, 166.46f},
    {"NZ", -40.68f, 174.76f},
    {"NI", 12.11f, -86.24f},
    {"NE", 13.51f, 2.11f},
    {"NG", 9.08f, 7.4f},
    {"NU", -19.05f, -169.92f},
    {"NF", -29.05f, 167.96f},
    {"MP", 15.21f, 145.75f},
    {"NO", 59.91f, 10.75f},
    {"OM", 23.59f, 58.41f},
    {"PK", 33.68f, 73.05f},
    {"PW", 7.5f, 134.62f},
    {"PA", 8.98f, -79.52f},
    {"PG", -9.44f, 147.18f},
    {"PY", -25.26f, -57.58f},
    {"PE", -12.05f, -77.04f},
    {"PH", 14.6f, 120.98f},
    {"PN", -25.07f, -130.1f},
    {"PL", 52.23f, 21.01f},
    {"PT", 38.72f, -9.14f},
    {"PR", 18.47f, -66.11f},
    {"QA", 25.29f, 51.53f},
    {"RE", -20.88f, 55.45f},
    {"RO", 44.43f, 26.1f},
    {"RU", 55.76f, 37.62f},
    {"RW", -1.94f, 30.06f},
    {"KN", 17.3f, -62.72f},
    {"LC", 14.01f, -60.99f},
    {"VC", 13.16f, -61.22f},
    {"WS", -13.83f, -171.76f},
    {"SM", 43.94f, 12.45f},
    {"ST", 0.34f, 6.73f},
    {"SA", 24.71f, 46.68f},
    {"SN", 14.72f, -17.47f},
    {"SC", -4.62f, 55.45f},
    {"SL", 8.48f, -13.23f},
    {"SG", 1.35f, 103.82f},
    {"SK", 48.15f, 17.11f},
    {"SI", 46.06f, 14.51f},
    {"SB", -9.43f, 159.95f},
    {"SO", 2.05f, 45.32f},
    {"ZA", -25.75f, 28.19f},
    {"GS", -54.28f, -36.51f},
    {"ES", 40.42f, -3.7f},
    {"LK", 6.93f, 79.86f},
    {"SH", -15.93f, -5.72f},
    {"PM", 46.78f, -56.18f},
    {"SD", 15.5f, 32.56f},
    {"SR", 5.85f, -55.2f},
    {"SJ", 78.22f, 15.65f},
    {"SZ", -26.31f, 31.14f},
    {"SE", 59.33f, 18.07f},
    {"CH", 46.95f, 7.45f},
    {"SY", 33.51f, 36.29f},
    {"TW", 25.03f, 121.57f},
    {"TJ", 38.56f, 68.79f},
    {"TZ", -6.16f, 35.75f},
    {"TH", 13.76f, 100.5f},
    {"TG", 6.13f, 1.22f},
    {"TK", -9.2f, -171.85f},
    {"TO", -21.14f, -175.2f},
    {"TT", 10.65f, -61.51f},
    {"TN", 36.81f, 10.18f},
    {"TR", 39.93f, 32.86f},
    {"TM", 37.96f, 58.33f},
    {"TC", 21.46f, -71.14f},
    {"TV", -8.52f, 179.2f},
    {"UG", 0.35f, 32.58f},
    {"UA", 50.45f, 30.52f},
    {"AE", 24.45f, 54.38f},
    {"GB", 51.51f, -0.13f},
    {"US", 40.51f, -76.96f},
    {"UM", 19.28f, 166.65f},
    {"UY", -34.9f, -56.16f},
    {"UZ", 41.3f, 69.24f},
    {"VU", -17.73f, 168.32f},
    {"VE", 10.48f, -66.9f},
    {"VN", 21.03f, 105.85f},
    {"VG", 18.43f, -64.62f},
    {"VI", 18.34f, -64.93f},
    {"WF", -13.28f, -176.17f},
    {"EH", 27.15f, -13.2f},
    {"YE", 15.37f, 44.19f},
    {"RS", 44.79f, 20.45f},
    {"ME", 42.43f, 19.26f},
    {"ZM", -15.39f, 28.32f},
    {"ZW", -16.28f, 31.03f},
};
// clang-format on
}  // namespace

// The index is a table index; a chooser's position has to go through listOrder's array first. The
// reference points into the constant table and stays valid for the whole run.
const Country& CountryTable::entry(int index) {
    JOV_ASSERT(index >= 0 && index < COUNT);
    return COUNTRIES[index];
}

// Row number and string id advance together, so entry 1, AF, is named by COUNTRYNONE + 1. A row
// inserted without the same change in the string ids would shift the names of the rows after it.
// The index is not checked here.
int CountryTable::nameId(int index) { return Language::COUNTRYNONE + index; }

// Starts from the identity and only swaps, so the result holds each entry index exactly once,
// whatever the codes are. The sort makes 28,680 comparisons, a reason to keep the array rather
// than rebuild it every frame.
std::array<std::int32_t, CountryTable::COUNT> CountryTable::listOrder() {
    std::array<std::int32_t, COUNT> order{};
    for (int i = 0; i < COUNT; ++i) order[size_t(i)] = i;
    // Position 0 is left out of the sort, which pins entry 0 to the top without relying on how its
    // dashes compare with letters.
    for (int i = 1; i < COUNT; ++i) {
        int smallest = i;
        for (int j = i + 1; j < COUNT; ++j) {
            // strcmp needs the terminator, the third char of code. The strict comparison keeps the
            // earlier position on equal codes.
            if (std::strcmp(COUNTRIES[order[size_t(j)]].code, COUNTRIES[order[size_t(smallest)]].code) < 0)
                smallest = j;
        }
        // On the first pass AD, entry 5, comes to position 1 and AF, entry 1, goes to position 5;
        // two passes later AF settles at position 3, after AD and AE.
        std::swap(order[size_t(i)], order[size_t(smallest)]);
    }
    return order;
}

// Starting one past current makes a repeated key walk through its group: from JM, j leads to JO,
// then JP, then round to JM again. Only the code's letter is lowered, so typed must already be
// lower case to match one; a dash finds entry 0.
std::int32_t CountryTable::letterJump(const std::array<std::int32_t, COUNT>& order, std::int32_t current, char typed) {
    for (int n = 1; n <= COUNT; ++n) {
        // The remainder of a negative number is negative in C++, so COUNT is added and the
        // remainder taken again: current -5 with n 1 gives -4, then 237. A stored value below the
        // list thus still leads to a valid position.
        const std::int32_t position = ((current + n) % COUNT + COUNT) % COUNT;
        const char first = COUNTRIES[order[size_t(position)]].code[0];
        // tolower is defined only for unsigned char values and EOF, hence the cast from a possibly
        // signed char.
        if (char(std::tolower(static_cast<unsigned char>(first))) == typed) return position;
    }
    return current;
}

V3 CountryTable::globeVector(const Country& country) {
    const double longitude = double(country.longitude) * PI / 180.0;
    // Dividing by 90 and multiplying by half of PI is the same scale as PI / 180: latitude 45
    // becomes about 0.785, and the poles become plus and minus PI / 2.
    const double latitude = double(country.latitude) / 90.0 * PI / 2.0;
    // Longitude goes first here, the reverse of the order in Country.
    return locationToVector(float(longitude), float(latitude));
}

void CountryTable::writeTo(Config& config, const Country& country) {
    // Just the two letters are copied, with no terminator.
    config.countryCode[0] = country.code[0];
    config.countryCode[1] = country.code[1];
    // Code and vector are written together so that both describe the same country. Entry 0 writes
    // two dashes and the vector for latitude 0, longitude 0.
    config.countryVector = globeVector(country);
}
