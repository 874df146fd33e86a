// The picture part of the data set: every image the game loads, with the
// region counts the game indexes by, in the formats its image loader reads.
#include <gtest/gtest.h>

#include "FileManager.h"
#include "ImageCodec.h"
#include "MemoryFile.h"
#include "MemoryIniFile.h"
#include "TestEngine.h"
#include "TgaRead.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::string kDataDir = std::string(JOV_DATA_DIR) + "/";
const std::string kArchive = kDataDir + "Dodazed.dat";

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

// Pictures the game needs beyond the first resource list: the later chicken
// kinds, cutscene signs, police car and icy rocks.
const Expected kExtraPictures[] = {
    {"gfx/qro/chicken-blue.tga", 8, 8},      {"gfx/qro/chicken-purple.tga", 8, 8},
    {"gfx/qro/chicken-white.tga", 8, 8},     {"gfx/qro/cutscene_wrongway.tga", 1, 1},
    {"gfx/qro/cutscene_belt.tga", 1, 1},     {"gfx/qro/cutscene_speedlimit.tga", 1, 1},
    {"gfx/qro/cutscene_accident.tga", 1, 1}, {"gfx/qro/cutscene_cop.tga", 1, 1},
    {"gfx/qro/police-car.tga", 1, 64},       {"gfx/qro/asteroid-small-ice.tga", 1, 64},
    {"gfx/qro/asteroid-big-ice.tga", 1, 64},
};

// The widget themes' looks: regions 0, 1 and 2 are the disabled, normal and
// focused looks of a nine-slice frame with these side borders (none for the
// look that hides its widget).
struct ThemeLookFile {
    const char* path;
    int border;
};
const ThemeLookFile kThemeLooks[] = {
    {"gfx/gui/invisible.tga", 0},
    {"gfx/gui/standard/generic.tga", 5},
    {"gfx/gui/standard/thickframe.tga", 5},
    {"gfx/gui/standard/thinframe.tga", 5},
    {"gfx/gui/standard/groove.tga", 5},
    {"gfx/gui/standard/panel-bevelinner.tga", 5},
    {"gfx/gui/standard/editbox.tga", 5},
    {"gfx/gui/standard/button.tga", 5},
    {"gfx/gui/standard/button-nogroove.tga", 5},
    {"gfx/gui/standard/tab.tga", 10},
    {"gfx/gui/standard/tab-selected.tga", 10},
    {"gfx/gui/minimal/generic.tga", 3},
};

std::vector<Expected> themePictures() {
    std::vector<Expected> pictures;
    for (const ThemeLookFile& look : kThemeLooks) pictures.push_back({look.path, 3, 64});
    return pictures;
}

bool isInvisibleLook(const std::string& path) { return path == "gfx/gui/invisible.tga"; }

void PrintTo(const Expected& e, std::ostream* os) { *os << e.path; }

// Pictures that are one seamless whole: no gutter around their single region.
bool isWholePicture(const std::string& path) {
    return path.size() > 4 && (path.compare(path.size() - 4, 4, ".jpg") == 0 || path == "gfx/qro/endingEarthPan.tga");
}

struct Region {
    int left, top, width, height;
};

// Decoded independently of the engine's loader, then held to the loader's
// rules: uncompressed, 32 bits, bottom row first, nothing after the pixels.
::testing::AssertionResult decodeTga(const std::string& bytes, testsupport::TgaPicture& image) {
    if (!testsupport::parseTga(bytes, image)) return ::testing::AssertionFailure() << "not an uncompressed 32-bit TGA";
    if (image.descriptor & 0x20) return ::testing::AssertionFailure() << "top-left origin";
    const size_t expected = 18 + 4 * static_cast<size_t>(image.width) * image.height;
    if (bytes.size() != expected || bytes[0] != 0)
        return ::testing::AssertionFailure() << bytes.size() << " bytes, expected " << expected;
    return ::testing::AssertionSuccess();
}

const uint8_t* pixelAt(const testsupport::TgaPicture& image, int x, int y) {
    return &image.rgba[4 * (static_cast<size_t>(y) * image.width + x)];
}

// Size and component count from the JPEG frame header.
::testing::AssertionResult jpegFrame(const std::string& b, int& width, int& height, int& components) {
    if (b.size() < 4 || static_cast<uint8_t>(b[0]) != 0xFF || static_cast<uint8_t>(b[1]) != 0xD8)
        return ::testing::AssertionFailure() << "no JPEG start marker";
    size_t at = 2;
    while (at + 4 <= b.size()) {
        if (static_cast<uint8_t>(b[at]) != 0xFF) return ::testing::AssertionFailure() << "bad marker";
        const uint8_t marker = static_cast<uint8_t>(b[at + 1]);
        const int length = (static_cast<uint8_t>(b[at + 2]) << 8) | static_cast<uint8_t>(b[at + 3]);
        if (marker >= 0xC0 && marker <= 0xC2) {
            if (at + 10 > b.size()) break;
            height = (static_cast<uint8_t>(b[at + 5]) << 8) | static_cast<uint8_t>(b[at + 6]);
            width = (static_cast<uint8_t>(b[at + 7]) << 8) | static_cast<uint8_t>(b[at + 8]);
            components = static_cast<uint8_t>(b[at + 9]);
            return ::testing::AssertionSuccess();
        }
        at += 2 + length;
    }
    return ::testing::AssertionFailure() << "no frame header";
}

// Reads a file of the built archive through the engine's file manager.
std::string readArchived(const std::string& path) {
    MemoryFile file(path.c_str());
    return std::string(reinterpret_cast<const char*>(file.data), file.size);
}

// The region file as the engine reads it: sections "Skin 0" to "Skin N-1".
std::vector<Region> readRegions(const std::string& path) {
    MemoryIniFile ini((path + ".ini").c_str());
    const size_t count = ini.getSections().size();
    std::vector<Region> regions;
    for (size_t i = 0; i < count; ++i) {
        const JString section = format("Skin %d", static_cast<int>(i));
        if (ini.getSections().count(section) == 0) {
            ADD_FAILURE() << path << ".ini lacks section " << section;
            break;
        }
        Region r{};
        int* fields[4] = {&r.left, &r.top, &r.width, &r.height};
        const char* keys[4] = {"left", "top", "width", "height"};
        for (int k = 0; k < 4; ++k) {
            if (ini.hasKey(section, keys[k]))
                *fields[k] = ini.getInt(section, keys[k]);
            else
                ADD_FAILURE() << path << " " << section << " lacks " << keys[k];
        }
        regions.push_back(r);
    }
    return regions;
}

// A bare engine whose file manager reads the built data archive.
class ArtSet : public TestEngine {
protected:
    void SetUp() override {
        ASSERT_TRUE(testsupport::fileExists(kArchive)) << kArchive;
        jov()->fileManager->useWad(kArchive.c_str());
    }
};

bool inside(const Region& r, int x, int y) {
    return x >= r.left && x < r.left + r.width && y >= r.top && y < r.top + r.height;
}

class PictureFile : public ArtSet, public ::testing::WithParamInterface<Expected> {};

TEST_P(PictureFile, ReadableWithRegionsInsideAndApart) {
    const std::string path = GetParam().path;
    ASSERT_TRUE(jov()->fileManager->fileExists(path.c_str())) << path;
    ASSERT_TRUE(jov()->fileManager->fileExists((path + ".ini").c_str())) << path << ".ini";
    const std::string bytes = readArchived(path);

    int width = 0, height = 0;
    testsupport::TgaPicture tga;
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
    EXPECT_GE(static_cast<int>(regions.size()), GetParam().minRegions) << path;
    EXPECT_LE(static_cast<int>(regions.size()), GetParam().maxRegions) << path;
    for (size_t i = 0; i < regions.size(); ++i) {
        const Region& r = regions[i];
        EXPECT_GT(r.width, 0) << path << " region " << i;
        EXPECT_GT(r.height, 0) << path << " region " << i;
        EXPECT_GE(r.left, 0) << path << " region " << i;
        EXPECT_GE(r.top, 0) << path << " region " << i;
        EXPECT_LE(r.left + r.width, width) << path << " region " << i;
        EXPECT_LE(r.top + r.height, height) << path << " region " << i;
        // Regions keep at least one pixel apart (the bilinear gutter).
        for (size_t j = i + 1; j < regions.size(); ++j) {
            const Region& o = regions[j];
            const bool apart = r.left + r.width < o.left || o.left + o.width < r.left || r.top + r.height < o.top ||
                               o.top + o.height < r.top;
            EXPECT_TRUE(apart) << path << " regions " << i << " and " << j << " touch or overlap";
        }
    }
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
            if (!covered && tga.alpha(x, y) != 0) ++opaqueOutside;
        }
    EXPECT_EQ(opaqueOutside, 0) << path << ": pixels in the gutter are not transparent";
    // And every region shows something, but for the look that is meant to hide its widget.
    for (size_t i = 0; i < regions.size(); ++i) {
        int visible = 0;
        for (int y = regions[i].top; y < regions[i].top + regions[i].height; ++y)
            for (int x = regions[i].left; x < regions[i].left + regions[i].width; ++x) visible += tga.alpha(x, y) > 0;
        if (isInvisibleLook(path))
            EXPECT_EQ(visible, 0) << path << " region " << i << " shows something";
        else
            EXPECT_GT(visible, 0) << path << " region " << i << " is empty";
    }
}

std::string testNameOf(const ::testing::TestParamInfo<Expected>& info) {
    std::string name = info.param.path;
    for (char& c : name)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryPicture, PictureFile, ::testing::ValuesIn(kPictures), testNameOf);
INSTANTIATE_TEST_SUITE_P(ThemePicture, PictureFile, ::testing::ValuesIn(themePictures()), testNameOf);
INSTANTIATE_TEST_SUITE_P(ExtraPicture, PictureFile, ::testing::ValuesIn(kExtraPictures), testNameOf);

testsupport::TgaPicture loadTga(const std::string& path) {
    testsupport::TgaPicture image;
    EXPECT_TRUE(decodeTga(readArchived(path), image)) << path;
    return image;
}

const uint8_t* regionCentre(const testsupport::TgaPicture& image, const Region& r, double fx, double fy) {
    return pixelAt(image, r.left + static_cast<int>(r.width * fx), r.top + static_cast<int>(r.height * fy));
}

TEST_F(ArtSet, FlagsAreInLanguageOrderWithChannelsAndRowsTheRightWayRound) {
    // French blue on the left and red on the right proves the B, G, R order;
    // German black above gold proves the bottom-row-first order.
    const testsupport::TgaPicture flags = loadTga("gfx/system/languageflags.tga");
    const std::vector<Region> r = readRegions("gfx/system/languageflags.tga");
    ASSERT_EQ(r.size(), 5u);
    const uint8_t* frenchLeft = regionCentre(flags, r[1], 0.15, 0.5);
    const uint8_t* frenchRight = regionCentre(flags, r[1], 0.85, 0.5);
    EXPECT_GT(frenchLeft[2], frenchLeft[0] + 60);
    EXPECT_GT(frenchRight[0], frenchRight[2] + 60);
    const uint8_t* germanTop = regionCentre(flags, r[2], 0.5, 0.15);
    const uint8_t* germanBottom = regionCentre(flags, r[2], 0.5, 0.85);
    EXPECT_LT(germanTop[0] + germanTop[1] + germanTop[2], 150);
    EXPECT_GT(germanBottom[0], 180);
    EXPECT_GT(germanBottom[1], 140);
    const uint8_t* italianLeft = regionCentre(flags, r[3], 0.15, 0.5);
    EXPECT_GT(italianLeft[1], italianLeft[0] + 40);
    const uint8_t* spanishMiddle = regionCentre(flags, r[4], 0.5, 0.5);
    EXPECT_GT(spanishMiddle[1], 150);  // the gold band
}

TEST_F(ArtSet, AlphaIsStraightNotPremultiplied) {
    // The shield is translucent cyan: its colour keeps full strength where its
    // alpha is low. Premultiplied data would darken it towards black.
    const testsupport::TgaPicture shield = loadTga("gfx/qro/shield2.tga");
    int translucent = 0, bright = 0;
    for (size_t i = 0; i < shield.rgba.size(); i += 4) {
        const uint8_t a = shield.rgba[i + 3];
        if (a > 10 && a < 128) {
            ++translucent;
            bright += shield.rgba[i + 2] > 150;
        }
    }
    ASSERT_GT(translucent, 100);
    EXPECT_GT(bright, translucent * 9 / 10);
}

TEST_F(ArtSet, LaserBeamsRunTheFullHeightOfOneTexture) {
    // The beam repeats its region's column along its length, so each region
    // must cover the whole picture height, which is one 256-texel texture.
    const testsupport::TgaPicture laser = loadTga("gfx/qro/laser.tga");
    EXPECT_EQ(laser.height, 256);
    const std::vector<Region> regions = readRegions("gfx/qro/laser.tga");
    int previousWidth = 0;
    for (const Region& r : regions) {
        EXPECT_EQ(r.top, 0);
        EXPECT_EQ(r.height, laser.height);
        EXPECT_GT(r.width, previousWidth) << "beam sizes 0, 1, 2 grow";
        previousWidth = r.width;
    }
}

TEST_F(ArtSet, SkyTileIsAScreenSizedJpeg) {
    int width = 0, height = 0, components = 0;
    ASSERT_TRUE(jpegFrame(readArchived("gfx/qro/salmonsky-tile.jpg"), width, height, components));
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 480);
    EXPECT_EQ(components, 3);
}

TEST_F(ArtSet, FramesOfOneAnimationShareTheirSize) {
    // Sprites draw frames at a fixed hotspot; frames of one chain that changed
    // size would jump on screen.
    for (const char* path : {"gfx/qro/fighter-2.tga", "gfx/qro/fighter.tga", "gfx/qro/chicken-red.tga",
                             "gfx/qro/chicken-attack.tga", "gfx/qro/sparc.tga", "gfx/qro/shield2.tga",
                             "gfx/qro/motherEgg.tga", "gfx/qro/fighter360.tga", "gfx/qro/engine.tga"}) {
        const std::vector<Region> regions = readRegions(path);
        ASSERT_FALSE(regions.empty()) << path;
        for (const Region& r : regions) {
            EXPECT_EQ(r.width, regions[0].width) << path;
            EXPECT_EQ(r.height, regions[0].height) << path;
        }
    }
}

TEST_F(ArtSet, TurningPicturesStayInsideTheirCells) {
    // Pictures drawn turned, tumbling or spreading must be sized for their
    // widest pose: ink on a cell's outermost pixels means the art was cut there.
    for (const char* path : {"gfx/qro/fighter360.tga",
                             "gfx/qro/pig-falling.tga",
                             "gfx/qro/giftbox-red.tga",
                             "gfx/qro/giftbox-green.tga",
                             "gfx/qro/giftbox-yellow.tga",
                             "gfx/qro/egg.tga",
                             "gfx/qro/egg96.tga",
                             "gfx/qro/chicken-attack.tga",
                             "gfx/qro/crystal2.tga",
                             "gfx/qro/crystal-double.tga",
                             "gfx/qro/zigzag-purple.tga",
                             "gfx/qro/chickenLegB.tga",
                             "gfx/qro/missile.tga",
                             "gfx/qro/coin.tga",
                             "gfx/qro/feather.tga",
                             "gfx/qro/sparc.tga",
                             "gfx/qro/atom.tga",
                             "gfx/qro/asteroid-small-rock.tga",
                             "gfx/qro/asteroid-big-rock.tga",
                             "gfx/qro/asteroid-small-ice.tga",
                             "gfx/qro/asteroid-big-ice.tga"}) {
        const testsupport::TgaPicture image = loadTga(path);
        const std::vector<Region> regions = readRegions(path);
        ASSERT_FALSE(regions.empty()) << path;
        std::vector<size_t> cut;
        for (size_t i = 0; i < regions.size(); ++i) {
            const Region& r = regions[i];
            bool touches = false;
            for (int x = r.left; x < r.left + r.width; ++x)
                touches = touches || image.alpha(x, r.top) > 0 || image.alpha(x, r.top + r.height - 1) > 0;
            for (int y = r.top; y < r.top + r.height; ++y)
                touches = touches || image.alpha(r.left, y) > 0 || image.alpha(r.left + r.width - 1, y) > 0;
            if (touches) cut.push_back(i);
        }
        EXPECT_TRUE(cut.empty()) << path << ": " << cut.size() << " of " << regions.size()
                                 << " frames reach their cell edge, the first is frame " << (cut.empty() ? 0 : cut[0]);
    }
}

// Mean colour of a picture's fully opaque pixels, as shares of its brightness.
std::array<double, 3> meanHue(const std::string& path) {
    const testsupport::TgaPicture image = loadTga(path);
    std::array<double, 3> sum{};
    for (size_t i = 0; i < image.rgba.size(); i += 4)
        if (image.rgba[i + 3] == 255)
            for (int c = 0; c < 3; ++c) sum[c] += image.rgba[i + c];
    const double total = sum[0] + sum[1] + sum[2];
    for (double& v : sum) v = total > 0 ? v / total : 0;
    return sum;
}

double hueDistance(const std::array<double, 3>& a, const std::array<double, 3>& b) {
    return std::fabs(a[0] - b[0]) + std::fabs(a[1] - b[1]) + std::fabs(a[2] - b[2]);
}

TEST_F(ArtSet, EachGiftBoxHasTheColourOfItsWeaponsShots) {
    // Box k gives weapon k: 0 fires crystals, 1 neutron bolts, 2 the laser.
    const char* boxes[3] = {"gfx/qro/giftbox-red.tga", "gfx/qro/giftbox-green.tga", "gfx/qro/giftbox-yellow.tga"};
    const char* shots[3] = {"gfx/qro/crystal2.tga", "gfx/qro/zigzag.tga", "gfx/qro/laser.tga"};
    std::array<double, 3> shotHue[3];
    for (int k = 0; k < 3; ++k) shotHue[k] = meanHue(shots[k]);
    for (int k = 0; k < 3; ++k) {
        const std::array<double, 3> box = meanHue(boxes[k]);
        for (int other = 0; other < 3; ++other) {
            if (other == k) continue;
            EXPECT_LT(hueDistance(box, shotHue[k]), hueDistance(box, shotHue[other]))
                << boxes[k] << " looks more like " << shots[other] << " than " << shots[k];
        }
    }
}

TEST_F(ArtSet, EveryChickenKindHasItsOwnColour) {
    // Players tell the kinds apart by colour alone; a palette that wrapped
    // round would give two kinds one look.
    const char* kinds[] = {"gfx/qro/chicken-red.tga",    "gfx/qro/chicken-orange.tga", "gfx/qro/chicken-yellow.tga",
                           "gfx/qro/chicken-green.tga",  "gfx/qro/chicken-cyan.tga",   "gfx/qro/chicken-blue.tga",
                           "gfx/qro/chicken-purple.tga", "gfx/qro/chicken-white.tga"};
    std::vector<std::array<double, 3>> means;
    for (const char* path : kinds) {
        const testsupport::TgaPicture image = loadTga(path);
        const std::vector<Region> regions = readRegions(path);
        ASSERT_EQ(regions.size(), 8u) << path;
        for (const Region& r : regions) EXPECT_EQ(r.width, regions[0].width) << path << ": frame layout differs";
        std::array<double, 3> sum{};
        int count = 0;
        for (size_t i = 0; i < image.rgba.size(); i += 4)
            if (image.rgba[i + 3] == 255) {
                for (int c = 0; c < 3; ++c) sum[c] += image.rgba[i + c];
                ++count;
            }
        ASSERT_GT(count, 0) << path;
        for (double& v : sum) v /= count;
        means.push_back(sum);
    }
    for (size_t a = 0; a < means.size(); ++a)
        for (size_t b = a + 1; b < means.size(); ++b) {
            double d = 0;
            for (int c = 0; c < 3; ++c) d += std::fabs(means[a][c] - means[b][c]);
            EXPECT_GT(d, 30.0) << kinds[a] << " and " << kinds[b] << " look alike";
        }
}

DecodedImage loadJpeg(const std::string& path) {
    const std::string bytes = readArchived(path);
    DecodedImage image;
    ImageError error;
    EXPECT_TRUE(decodeJPEG(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), false, image, error))
        << path << ": " << error.message;
    return image;
}

// Channel c (0 red, 1 green, 2 blue) of a decoded JPEG pixel.
int channel(const DecodedImage& image, int x, int y, int c) {
    return (image.pixels[static_cast<size_t>(y) * image.width + x] >> (8 * c)) & 0xFF;
}

TEST_F(ArtSet, FinalPanoramaJoinsTheEndingPictureWithoutASeam) {
    // The final screen lays the sky tile, with the Earth panorama over its
    // bottom, left of the ending picture and pans across the joint. The column
    // left of the joint, as the screen composes it, must run into the ending
    // picture's first column no more abruptly than the picture runs on inside.
    const DecodedImage sky = loadJpeg("gfx/qro/salmonsky-tile.jpg");
    const DecodedImage ending = loadJpeg("gfx/qro/ending.jpg");
    const testsupport::TgaPicture pan = loadTga("gfx/qro/endingEarthPan.tga");
    ASSERT_TRUE(sky.pixels && ending.pixels);
    ASSERT_EQ(sky.height, 480);
    ASSERT_EQ(ending.height, 480);
    ASSERT_LE(pan.height, 480);
    const int panTop = 480 - pan.height;
    double seam = 0, inside = 0;
    for (int y = 0; y < 480; ++y)
        for (int c = 0; c < 3; ++c) {
            double left = channel(sky, sky.width - 1, y, c);
            if (y >= panTop) {
                const uint8_t* p = pixelAt(pan, pan.width - 1, y - panTop);
                left += (p[c] - left) * p[3] / 255.0;
            }
            seam += std::fabs(left - channel(ending, 0, y, c));
            inside += std::abs(channel(ending, 1, y, c) - channel(ending, 0, y, c));
        }
    seam /= 3 * 480;
    inside /= 3 * 480;
    EXPECT_LT(seam, inside + 4.0) << "the joint steps by " << seam << " a channel, the picture by " << inside;
}

TEST_F(ArtSet, ThemeLooksShowTheirStateAndStretchCleanly) {
    // A widget shows region 0, 1 or 2 as it is disabled, normal or focused: the
    // three must differ. The frames are stretched as nine slices with these
    // side borders, so every pixel column between the borders must be the same
    // column, or a detail there would smear when the frame widens.
    for (const ThemeLookFile& look : kThemeLooks) {
        if (look.border == 0) continue;
        const std::string path = look.path;
        const int border = look.border;
        const testsupport::TgaPicture image = loadTga(path);
        const std::vector<Region> regions = readRegions(path);
        ASSERT_GE(regions.size(), 3u) << path;
        for (size_t a = 0; a < 3; ++a) {
            const Region& r = regions[a];
            ASSERT_GT(r.width, 2 * border) << path;
            for (size_t b = a + 1; b < 3; ++b) {
                int differing = 0;
                for (int y = 0; y < r.height; ++y)
                    for (int x = 0; x < r.width; ++x)
                        for (int c = 0; c < 4; ++c)
                            differing += std::abs(pixelAt(image, r.left + x, r.top + y)[c] -
                                                  pixelAt(image, regions[b].left + x, regions[b].top + y)[c]) > 24;
                EXPECT_GT(differing, r.width * r.height / 20) << path << ": looks " << a << " and " << b << " alike";
            }
            int worst = 0;
            for (int y = 0; y < r.height; ++y)
                for (int x = r.left + border + 1; x < r.left + r.width - border; ++x)
                    for (int c = 0; c < 4; ++c)
                        worst = std::max(worst, std::abs(pixelAt(image, x, r.top + y)[c] -
                                                         pixelAt(image, r.left + border, r.top + y)[c]));
            EXPECT_LE(worst, 2) << path << " look " << a << " varies between its side borders";
        }
    }
}

TEST_F(ArtSet, StaticConfigurationHoldsItsFiveKeys) {
    // The engine reads it from the working folder, never from the archive.
    const std::string path = kDataDir + "Dodazed.cfg.static";
    ASSERT_TRUE(testsupport::fileExists(path));
    jov()->fileManager->bForceDisk = true;
    MemoryIniFile ini(path.c_str());
    const std::pair<const char*, const char*> keys[] = {{"Language", "bMultilanguage"},
                                                        {"Language", "singleLanguage"},
                                                        {"Edition", "bHoliday"},
                                                        {"Graphics", "ditherDepth"},
                                                        {"Input", "hardwareMouseScaling"}};
    for (const auto& key : keys) ASSERT_TRUE(ini.hasKey(key.first, key.second)) << key.first << "/" << key.second;
    // Five languages ship: the player chooses among them.
    EXPECT_TRUE(ini.getBool("Language", "bMultilanguage"));
    EXPECT_GE(ini.getInt("Language", "singleLanguage"), 0);
    EXPECT_LE(ini.getInt("Language", "singleLanguage"), 4);
    EXPECT_DOUBLE_EQ(ini.getDouble("Input", "hardwareMouseScaling"), 1.0);
    EXPECT_EQ(ini.getSections().size(), 4u);
}

TEST_F(ArtSet, HelpPageIsPlainHtmlCoveringPlayControlsAndOptions) {
    const std::string path = kDataDir + "readme.htm";
    ASSERT_TRUE(testsupport::fileExists(path));
    const std::string html = testsupport::readWholeFile(path);
    EXPECT_NE(html.find("<html"), std::string::npos);
    EXPECT_NE(html.find("</html>"), std::string::npos);
    EXPECT_EQ(html.find("<script"), std::string::npos);
    for (const char* topic : {"How to play", "Controls", "Options"})
        EXPECT_NE(html.find(topic), std::string::npos) << topic;
}

}  // namespace
