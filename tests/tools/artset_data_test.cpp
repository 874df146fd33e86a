// The picture part of the data set: every image the game loads, with the
// region counts the game indexes by, in the formats its image loader reads.
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Checks the staged pictures from their raw bytes, with small TGA, JPEG and ini readers of its
// own. The table kPictures drives one parameterized test, which decodes a picture, reads its
// regions from the ini file beside it and checks their count, bounds, spacing and transparency.
// The ArtSet tests then sample chosen pictures for channel order, row order, straight alpha and
// equal frame sizes. The last two tests read the configuration and the help page from the source
// data folder instead of the stage.
const std::string kStage = std::string(JOV_BINARY_DIR) + "/data-stage/";
const std::string kDataDir = std::string(JOV_DATA_DIR) + "/";

// Both bounds are inclusive. A range such as 7 to 64 lets the art gain frames without a change
// here, while 9 to 9 fails on one frame more or less.
struct Expected {
    const char* path;
    int minRegions;  // the count the game needs
    int maxRegions;  // equal to minRegions where the game fixes the count
};

// Region counts follow what the game indexes: bank frames, headings, ages,
// crack stages, language order and so on.
const Expected kPictures[] = {
    {"gfx/gui/game/progressbar.tga", 2, 2},
    {"gfx/gui/game/mousepointer.tga", 1, 16},
    {"gfx/system/vezazodide.tga", 1, 1},
    {"gfx/system/languageflags.tga", 5, 5},
    {"gfx/system/autoconfigure.tga", 1, 1},
    {"gfx/logo.tga", 1, 1},
    {"gfx/qro/salmonsky-tile.jpg", 1, 1},
    {"gfx/gui/game/editbox.tga", 2, 2},
    {"gfx/gui/game/button.tga", 2, 2},
    {"gfx/qro/fighter-2.tga", 9, 9},
    {"gfx/qro/fighter.tga", 9, 9},
    {"gfx/qro/engine.tga", 7, 64},
    {"gfx/qro/chicken-red.tga", 8, 8},
    {"gfx/qro/chicken-orange.tga", 8, 8},
    {"gfx/qro/chicken-yellow.tga", 8, 8},
    {"gfx/qro/chicken-green.tga", 8, 8},
    {"gfx/qro/chicken-cyan.tga", 8, 8},
    {"gfx/qro/chicken-attack.tga", 256, 256},
    {"gfx/qro/chicken-sarge.tga", 2, 64},
    {"gfx/qro/flyingsaucer.tga", 1, 64},
    {"gfx/qro/smoke.tga", 20, 20},
    {"gfx/qro/egg.tga", 2, 64},
    {"gfx/qro/sparc.tga", 128, 128},
    {"gfx/qro/crystal2.tga", 25, 64},
    {"gfx/qro/crystal-double.tga", 1, 64},
    {"gfx/qro/laser.tga", 3, 3},
    {"gfx/qro/zigzag.tga", 1, 1},
    {"gfx/qro/zigzag-small.tga", 1, 1},
    {"gfx/qro/zigzag-big.tga", 1, 1},
    {"gfx/qro/zigzag-purple.tga", 1, 64},
    {"gfx/qro/chickenLegB.tga", 1, 64},
    {"gfx/qro/roastchicken.tga", 1, 1},
    {"gfx/qro/asteroid-small-rock.tga", 1, 64},
    {"gfx/qro/asteroid-big-rock.tga", 1, 64},
    {"gfx/qro/chicken-boss.tga", 2, 64},
    {"gfx/qro/umbrella.tga", 2, 64},
    {"gfx/qro/egg96.tga", 1, 1},
    {"gfx/qro/motherEgg.tga", 7, 7},
    {"gfx/qro/hud.tga", 6, 6},
    {"gfx/qro/heart.tga", 1, 1},
    {"gfx/qro/iconbomb.tga", 1, 1},
    {"gfx/qro/smokeBubble.tga", 1, 64},
    {"gfx/qro/shield2.tga", 11, 11},
    {"gfx/qro/coin.tga", 1, 64},
    {"gfx/qro/giftbox-red.tga", 1, 64},
    {"gfx/qro/giftbox-green.tga", 1, 64},
    {"gfx/qro/giftbox-yellow.tga", 1, 64},
    {"gfx/qro/atom.tga", 1, 64},
    {"gfx/qro/missile.tga", 1, 64},
    {"gfx/qro/burgerjoint.tga", 1, 64},
    {"gfx/qro/fighter360.tga", 32, 32},
    {"gfx/qro/feather.tga", 8, 8},
    {"gfx/qro/planet.tga", 11, 11},
    {"gfx/qro/fighter-sideview.tga", 2, 2},
    {"gfx/qro/halftone32.tga", 1, 64},
    {"gfx/qro/chicken-intro40.tga", 8, 64},
    {"gfx/qro/chicken-intro40Left.tga", 8, 64},
    {"gfx/qro/chicken-intro80.tga", 8, 64},
    {"gfx/qro/chicken-intro160.tga", 8, 64},
    {"gfx/qro/cutscene_signattention.tga", 1, 1},
    {"gfx/qro/cutscene_trafficlight.tga", 2, 64},
    {"gfx/qro/pig-falling.tga", 1, 64},
    {"gfx/qro/cutscene_gaspump.tga", 1, 1},
    {"gfx/qro/logo2.jpg", 1, 1},
    {"gfx/qro/ending.jpg", 1, 1},
    {"gfx/qro/endingOverlay.tga", 1, 1},
    {"gfx/qro/endingEarthPan.tga", 1, 1},
};

// GoogleTest finds this function by argument type and prints the path in its messages; without it
// a failing parameter would show as raw bytes.
void PrintTo(const Expected& e, std::ostream* os) { *os << e.path; }

// Pictures that are one seamless whole: no gutter around their single region.
bool isWholePicture(const std::string& path) {
    // The size test comes first because size() - 4 would wrap round for a shorter path. JPEG
    // pictures have no alpha channel and so cannot have a transparent gutter.
    return path.size() > 4 && (path.compare(path.size() - 4, 4, ".jpg") == 0 || path == "gfx/qro/endingEarthPan.tga");
}

// The edges left + width and top + height are exclusive: left 0 with width 10 covers columns 0 to
// 9.
struct Region {
    int left, top, width, height;
};

using IniSections = std::map<std::string, std::map<std::string, std::string>>;

// The engine's ini rules: "[name]" lines open a section, "key=value" lines fill it.
IniSections parseIni(const std::string& text) {
    IniSections sections;
    std::istringstream in(text);
    std::string line, current;
    while (std::getline(in, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (line.empty()) continue;
        size_t eq = line.find('=');
        // A line without an equals sign counts as a section heading, and its first and last
        // characters are dropped unchecked: "[Skin 0]" becomes "Skin 0".
        if (eq == std::string::npos) {
            current = line.size() >= 2 ? line.substr(1, line.size() - 2) : "";
            // The bare lookup creates the section even if no key follows, so it still counts in
            // the map's size, which readRegions relies on.
            sections[current];
        } else {
            // The line is split at its first equals sign, so a value may contain more of them.
            // emplace keeps the first value when a key is repeated, and keys before any heading
            // land in the section with the empty name.
            sections[current].emplace(line.substr(0, eq), line.substr(eq + 1));
        }
    }
    return sections;
}

// Decoded as the game's loader decodes: B, G, R, A words, bottom row first.
struct TgaImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // top row first
    uint8_t alphaAt(int x, int y) const { return rgba[4 * (static_cast<size_t>(y) * width + x) + 3]; }
    const uint8_t* pixel(int x, int y) const { return &rgba[4 * (static_cast<size_t>(y) * width + x)]; }
};

// The low byte comes first. Each byte is made unsigned before use, since a plain char of 0x80
// could turn negative: 0x80 0x02 gives 128 + 512 = 640. The caller makes sure that at + 1 lies
// inside the string.
int le16(const std::string& b, size_t at) {
    return static_cast<uint8_t>(b[at]) | (static_cast<uint8_t>(b[at + 1]) << 8);
}

::testing::AssertionResult decodeTga(const std::string& bytes, TgaImage& image) {
    // The header fields read below all lie in these first 18 bytes, so this check must stay ahead
    // of them.
    if (bytes.size() < 18) return ::testing::AssertionFailure() << "shorter than a TGA header";
    if (bytes[2] != 2) return ::testing::AssertionFailure() << "image type " << int(bytes[2]) << ", not uncompressed";
    if (static_cast<uint8_t>(bytes[16]) != 32) return ::testing::AssertionFailure() << "depth " << int(bytes[16]);
    // Bit 0x20 of the descriptor marks a file stored top row first; the flip below holds only for
    // the other order.
    if (bytes[17] & 0x20) return ::testing::AssertionFailure() << "top-left origin";
    image.width = le16(bytes, 12);
    image.height = le16(bytes, 14);
    // The exact size leaves no room for an identifier, a palette or a footer: 640 x 480 needs 18 +
    // 4 * 307200 = 1228818 bytes. It also keeps every read of the loop below inside the file.
    const size_t expected = 18 + 4 * static_cast<size_t>(image.width) * image.height;
    if (bytes.size() != expected)
        return ::testing::AssertionFailure() << bytes.size() << " bytes, expected " << expected;
    image.rgba.resize(4 * static_cast<size_t>(image.width) * image.height);
    for (int fileRow = 0; fileRow < image.height; ++fileRow)
        for (int x = 0; x < image.width; ++x) {
            const size_t from = 18 + 4 * (static_cast<size_t>(fileRow) * image.width + x);
            // File rows run upwards: with a height of 3, file row 0 is stored as row 2.
            uint8_t* to = &image.rgba[4 * (static_cast<size_t>(image.height - 1 - fileRow) * image.width + x)];
            // Bytes 0 and 2 change places, turning the file's B, G, R, A into R, G, B, A.
            to[0] = static_cast<uint8_t>(bytes[from + 2]);
            to[1] = static_cast<uint8_t>(bytes[from + 1]);
            to[2] = static_cast<uint8_t>(bytes[from]);
            to[3] = static_cast<uint8_t>(bytes[from + 3]);
        }
    return ::testing::AssertionSuccess();
}

// Size and component count from the JPEG frame header.
::testing::AssertionResult jpegFrame(const std::string& b, int& width, int& height, int& components) {
    if (b.size() < 4 || static_cast<uint8_t>(b[0]) != 0xFF || static_cast<uint8_t>(b[1]) != 0xD8)
        return ::testing::AssertionFailure() << "no JPEG start marker";
    // Scanning starts behind the two-byte start marker.
    size_t at = 2;
    // Two marker bytes and two length bytes must be present before a segment can be read.
    while (at + 4 <= b.size()) {
        if (static_cast<uint8_t>(b[at]) != 0xFF) return ::testing::AssertionFailure() << "bad marker";
        const uint8_t marker = static_cast<uint8_t>(b[at + 1]);
        // JPEG numbers are stored high byte first, unlike those of a TGA file.
        const int length = (static_cast<uint8_t>(b[at + 2]) << 8) | static_cast<uint8_t>(b[at + 3]);
        // These three markers open the baseline, extended and progressive frame headers, which
        // share one layout.
        if (marker >= 0xC0 && marker <= 0xC2) {
            // The component count is the byte at offset 9, so ten bytes are needed; a file cut off
            // earlier ends in the "no frame header" failure.
            if (at + 10 > b.size()) break;
            height = (static_cast<uint8_t>(b[at + 5]) << 8) | static_cast<uint8_t>(b[at + 6]);
            width = (static_cast<uint8_t>(b[at + 7]) << 8) | static_cast<uint8_t>(b[at + 8]);
            components = static_cast<uint8_t>(b[at + 9]);
            return ::testing::AssertionSuccess();
        }
        // The length counts its own two bytes but not the marker's two: a segment of length 16
        // moves the position on by 18.
        at += 2 + length;
    }
    return ::testing::AssertionFailure() << "no frame header";
}

std::string readStage(const std::string& path) { return testsupport::readWholeFile(kStage + path); }

// Returns the regions in index order. Problems are recorded as non-fatal failures, because the
// fatal assertions cannot be used in a function that returns a value.
std::vector<Region> readRegions(const std::string& path) {
    IniSections ini = parseIni(readStage(path + ".ini"));
    std::vector<Region> regions;
    // The number of sections sets how many names are looked up, so they must run from "Skin 0"
    // without gaps. With only "Skin 0" and "Skin 2", the lookup of "Skin 1" fails and one region
    // is returned.
    for (size_t i = 0; i < ini.size(); ++i) {
        auto section = ini.find("Skin " + std::to_string(i));
        if (section == ini.end()) {
            ADD_FAILURE() << path << ".ini lacks section Skin " << i;
            break;
        }
        // Zeroed, so that a missing key leaves 0; a missing width or height then also fails the
        // size checks of the picture test.
        Region r{};
        // The two arrays pair up by index, so their order must stay the same.
        int* fields[4] = {&r.left, &r.top, &r.width, &r.height};
        const char* keys[4] = {"left", "top", "width", "height"};
        for (int k = 0; k < 4; ++k) {
            auto value = section->second.find(keys[k]);
            if (value == section->second.end())
                ADD_FAILURE() << path << " Skin " << i << " lacks " << keys[k];
            else
                *fields[k] = std::stoi(value->second);
        }
        regions.push_back(r);
    }
    return regions;
}

// The right and bottom edges are outside, which matches how the loops over a region run.
bool inside(const Region& r, int x, int y) {
    return x >= r.left && x < r.left + r.width && y >= r.top && y < r.top + r.height;
}

// Holds no state of its own; the parameter carries the picture's path and its region bounds.
class PictureFile : public ::testing::TestWithParam<Expected> {};

TEST_P(PictureFile, ReadableWithRegionsInsideAndApart) {
    const std::string path = GetParam().path;
    ASSERT_TRUE(testsupport::fileExists(kStage + path)) << path;
    ASSERT_TRUE(testsupport::fileExists(kStage + path + ".ini")) << path << ".ini";
    const std::string bytes = readStage(path);

    int width = 0, height = 0;
    // Filled only for TGA files. JPEG pictures leave the test before any pixel is looked up.
    TgaImage tga;
    // The paths of the table are all longer than four characters, which this subtraction needs.
    const bool isJpeg = path.compare(path.size() - 4, 4, ".jpg") == 0;
    if (isJpeg) {
        int components = 0;
        ASSERT_TRUE(jpegFrame(bytes, width, height, components)) << path;
        EXPECT_EQ(components, 3) << path;
    } else {
        ASSERT_TRUE(decodeTga(bytes, tga)) << path;
        width = tga.width;
        height = tga.height;
    }
    EXPECT_GT(width, 0);
    EXPECT_GT(height, 0);
    EXPECT_LE(width, 640) << path;
    EXPECT_LE(height, 480) << path;

    const std::vector<Region> regions = readRegions(path);
    // Too few regions would leave the game an index without a picture; too many matter where the
    // game fixes the count.
    EXPECT_GE(static_cast<int>(regions.size()), GetParam().minRegions) << path;
    EXPECT_LE(static_cast<int>(regions.size()), GetParam().maxRegions) << path;
    for (size_t i = 0; i < regions.size(); ++i) {
        const Region& r = regions[i];
        EXPECT_GT(r.width, 0) << path << " region " << i;
        EXPECT_GT(r.height, 0) << path << " region " << i;
        EXPECT_GE(r.left, 0) << path << " region " << i;
        EXPECT_GE(r.top, 0) << path << " region " << i;
        // Equality is allowed because the right edge is exclusive: a region may end with the
        // picture's last column.
        EXPECT_LE(r.left + r.width, width) << path << " region " << i;
        EXPECT_LE(r.top + r.height, height) << path << " region " << i;
        // Regions keep at least one pixel apart (the bilinear gutter).
        for (size_t j = i + 1; j < regions.size(); ++j) {
            const Region& o = regions[j];
            // The strict comparison demands the gap. After a region covering columns 0 to 9, one
            // starting at 10 fails and one starting at 11 passes. A gap on one axis is enough, so
            // regions side by side may share rows.
            const bool apart = r.left + r.width < o.left || o.left + o.width < r.left ||
                               r.top + r.height < o.top || o.top + o.height < r.top;
            EXPECT_TRUE(apart) << path << " regions " << i << " and " << j << " touch or overlap";
        }
    }
    // Whole pictures must be covered by their single region. The return skips the gutter and
    // visibility checks, which need decoded alpha or a border.
    if (isJpeg || isWholePicture(path)) {
        ASSERT_EQ(regions.size(), 1u);
        EXPECT_EQ(regions[0].width, width);
        EXPECT_EQ(regions[0].height, height);
        return;
    }
    // Every pixel outside the regions is fully transparent.
    int opaqueOutside = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            bool covered = false;
            for (const Region& r : regions) covered = covered || inside(r, x, y);
            // Stray pixels are counted rather than asserted one by one, so a bad picture gives one
            // message with the total.
            if (!covered && tga.alphaAt(x, y) != 0) ++opaqueOutside;
        }
    EXPECT_EQ(opaqueOutside, 0) << path << ": pixels in the gutter are not transparent";
    // And every region shows something.
    for (size_t i = 0; i < regions.size(); ++i) {
        // A single pixel with any alpha is enough; the check is for frames left blank.
        int visible = 0;
        for (int y = regions[i].top; y < regions[i].top + regions[i].height; ++y)
            for (int x = regions[i].left; x < regions[i].left + regions[i].width; ++x) visible += tga.alphaAt(x, y) > 0;
        EXPECT_GT(visible, 0) << path << " region " << i << " is empty";
    }
}

// The third argument builds each test's name from its path.
INSTANTIATE_TEST_SUITE_P(EveryPicture, PictureFile, ::testing::ValuesIn(kPictures),
                         [](const ::testing::TestParamInfo<Expected>& info) {
                             // Test names may hold only letters, digits and underscores, so
                             // "gfx/logo.tga" becomes "gfx_logo_tga". Names must also be unique,
                             // so two paths may not differ in punctuation alone.
                             std::string name = info.param.path;
                             for (char& c : name)
                                 if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

// A decoding failure is recorded without ending the test, since the function has to return an
// image.
TgaImage loadTga(const std::string& path) {
    TgaImage image;
    EXPECT_TRUE(decodeTga(readStage(path), image)) << path;
    return image;
}

// Picks the pixel at the given fractions of the region, not just its centre: 0.15 of a width of 40
// is column 6. The fractions must stay below 1 to remain inside. The pointer leads into the
// image's own buffer and is valid only while that image exists unchanged.
const uint8_t* regionCentre(const TgaImage& image, const Region& r, double fx, double fy) {
    return image.pixel(r.left + static_cast<int>(r.width * fx), r.top + static_cast<int>(r.height * fy));
}

TEST(ArtSet, FlagsAreInLanguageOrderWithChannelsAndRowsTheRightWayRound) {
    // French blue on the left and red on the right proves the B, G, R order;
    // German black above gold proves the bottom-row-first order.
    const TgaImage flags = loadTga("gfx/system/languageflags.tga");
    const std::vector<Region> r = readRegions("gfx/system/languageflags.tga");
    // Fatal, because the fixed indices 1 to 4 are used below.
    ASSERT_EQ(r.size(), 5u);
    const uint8_t* frenchLeft = regionCentre(flags, r[1], 0.15, 0.5);
    const uint8_t* frenchRight = regionCentre(flags, r[1], 0.85, 0.5);
    // The margins of 60 leave room for shading, yet swapped red and blue channels would reverse
    // the sign and fail.
    EXPECT_GT(frenchLeft[2], frenchLeft[0] + 60);
    EXPECT_GT(frenchRight[0], frenchRight[2] + 60);
    const uint8_t* germanTop = regionCentre(flags, r[2], 0.5, 0.15);
    const uint8_t* germanBottom = regionCentre(flags, r[2], 0.5, 0.85);
    // Black need not be pure: the three channels may average just under 50.
    EXPECT_LT(germanTop[0] + germanTop[1] + germanTop[2], 150);
    EXPECT_GT(germanBottom[0], 180);
    EXPECT_GT(germanBottom[1], 140);
    const uint8_t* italianLeft = regionCentre(flags, r[3], 0.15, 0.5);
    EXPECT_GT(italianLeft[1], italianLeft[0] + 40);
    const uint8_t* spanishMiddle = regionCentre(flags, r[4], 0.5, 0.5);
    EXPECT_GT(spanishMiddle[1], 150);  // the gold band
}

TEST(ArtSet, AlphaIsStraightNotPremultiplied) {
    // The shield is translucent cyan: its colour keeps full strength where its
    // alpha is low. Premultiplied data would darken it towards black.
    const TgaImage shield = loadTga("gfx/qro/shield2.tga");
    int translucent = 0, bright = 0;
    for (size_t i = 0; i < shield.rgba.size(); i += 4) {
        const uint8_t a = shield.rgba[i + 3];
        // Nearly clear pixels are left out, and the upper limit gives the test its force:
        // premultiplied colour cannot exceed its alpha, here 127 at most, so a blue above 150
        // proves straight alpha.
        if (a > 10 && a < 128) {
            ++translucent;
            bright += shield.rgba[i + 2] > 150;
        }
    }
    // Guards against an empty sample, with which the next check would say little.
    ASSERT_GT(translucent, 100);
    // One tenth may be darker, for instance at outlines. With 101 translucent pixels the integer
    // limit is 90, so at least 91 must be bright.
    EXPECT_GT(bright, translucent * 9 / 10);
}

TEST(ArtSet, LaserBeamsRunTheFullHeightOfOneTexture) {
    // The beam repeats its region's column along its length, so each region
    // must cover the whole picture height, which is one 256-texel texture.
    const TgaImage laser = loadTga("gfx/qro/laser.tga");
    EXPECT_EQ(laser.height, 256);
    const std::vector<Region> regions = readRegions("gfx/qro/laser.tga");
    // Starting from 0 also demands a positive width of the first beam.
    int previousWidth = 0;
    for (const Region& r : regions) {
        EXPECT_EQ(r.top, 0);
        EXPECT_EQ(r.height, laser.height);
        EXPECT_GT(r.width, previousWidth) << "beam sizes 0, 1, 2 grow";
        previousWidth = r.width;
    }
}

TEST(ArtSet, SkyTileIsAScreenSizedJpeg) {
    int width = 0, height = 0, components = 0;
    ASSERT_TRUE(jpegFrame(readStage("gfx/qro/salmonsky-tile.jpg"), width, height, components));
    // The table-driven test only sets upper limits for the size; the sky must match them exactly.
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 480);
    EXPECT_EQ(components, 3);
}

TEST(ArtSet, FramesOfOneAnimationShareTheirSize) {
    // Sprites draw frames at a fixed hotspot; frames of one chain that changed
    // size would jump on screen.
    for (const char* path : {"gfx/qro/fighter-2.tga", "gfx/qro/fighter.tga", "gfx/qro/chicken-red.tga",
                             "gfx/qro/chicken-attack.tga", "gfx/qro/sparc.tga", "gfx/qro/shield2.tga",
                             "gfx/qro/motherEgg.tga", "gfx/qro/fighter360.tga", "gfx/qro/engine.tga"}) {
        const std::vector<Region> regions = readRegions(path);
        // Must come before the loop's comparisons, and keeps a picture without regions from
        // passing unnoticed.
        ASSERT_FALSE(regions.empty()) << path;
        for (const Region& r : regions) {
            // The first frame is the measure for the rest. Sizes are compared within one file
            // only, so different pictures may differ.
            EXPECT_EQ(r.width, regions[0].width) << path;
            EXPECT_EQ(r.height, regions[0].height) << path;
        }
    }
}

TEST(ArtSet, StaticConfigurationHoldsItsFiveKeys) {
    const std::string path = kDataDir + "Dodazed.cfg.static";
    ASSERT_TRUE(testsupport::fileExists(path));
    // Not const, because the lookups below use operator[], which adds an empty section when one is
    // missing. The key count is then 0 and the check fails with a message instead of an exception.
    IniSections ini = parseIni(testsupport::readWholeFile(path));
    const std::pair<const char*, const char*> keys[] = {{"Language", "bMultilanguage"},
                                                        {"Language", "singleLanguage"},
                                                        {"Edition", "bHoliday"},
                                                        {"Graphics", "ditherDepth"},
                                                        {"Input", "hardwareMouseScaling"}};
    for (const auto& key : keys) EXPECT_EQ(ini[key.first].count(key.second), 1u) << key.first << "/" << key.second;
    // Five languages ship: the player chooses among them.
    EXPECT_EQ(ini["Language"]["bMultilanguage"].substr(0, 1), "Y");
    // The value is an index into the five languages, hence the range 0 to 4. Text that is not a
    // number throws here and fails the test.
    const int single = std::stoi(ini["Language"]["singleLanguage"]);
    EXPECT_GE(single, 0);
    EXPECT_LE(single, 4);
    EXPECT_DOUBLE_EQ(std::stod(ini["Input"]["hardwareMouseScaling"]), 1.0);
}

TEST(ArtSet, HelpPageIsPlainHtmlCoveringPlayControlsAndOptions) {
    const std::string path = kDataDir + "readme.htm";
    ASSERT_TRUE(testsupport::fileExists(path));
    const std::string html = testsupport::readWholeFile(path);
    // The closing bracket is left out so that the tag may carry attributes.
    EXPECT_NE(html.find("<html"), std::string::npos);
    EXPECT_NE(html.find("</html>"), std::string::npos);
    EXPECT_EQ(html.find("<script"), std::string::npos);
    // The search is case-sensitive and looks at the raw markup, so a tag inside "How to play"
    // would break the match.
    for (const char* topic : {"How to play", "Controls", "Options"})
        EXPECT_NE(html.find(topic), std::string::npos) << topic;
}

}  // namespace
