/*
 * Checks how asset names resolve to picture variants, sizes, mask windows, sheet layouts and font
 * files. Each test writes small files into a scratch folder, builds an Assets over that folder's
 * root with a scale factor and the fixture's log, then asks it questions. Broken, missing or
 * absurd input has to come back as an empty result or a fallback, and some tests also look in the
 * log for the name of the file concerned. The choice of variant runs from a table of cases; the
 * other tests set up their own files.
 */
#include "engine/display/assets.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/log.hpp"
#include "renderFixtures.hpp"

namespace engine {
namespace {

const SDL_Color black{0, 0, 0, 255}, white{255, 255, 255, 255};

class AssetsTest : public ::testing::Test {
protected:
    // Several tests feed in broken files on purpose. With the echo off, messages can still be
    // found through log.contains.
    AssetsTest() { log.setEcho(false); }
    testing::ScratchFolder folder;
    Log log;
};

struct VariantCase {
    double scaleFactor;
    std::vector<const char*> variantFiles;
    const char* expected;
};

// WithParamInterface only adds GetParam; TestWithParam would bring in a second ::testing::Test
// base beside the one from AssetsTest.
class AssetsVariantTest : public AssetsTest, public ::testing::WithParamInterface<VariantCase> {};

TEST_P(AssetsVariantTest, PicksTheHighestVariantThatExistsForTheScale) {
    const VariantCase& c = GetParam();
    // The base picture exists in every case, so it is the answer when no variant fits. The
    // contents are plain words, not pictures: the choice rests on which files exist.
    folder.write("assets/x.png", "base");
    for (const char* file : c.variantFiles) folder.write(file, "variant");
    Assets assets(folder.root(), c.scaleFactor, log);
    EXPECT_EQ(assets.variantFor("assets/x.png"), c.expected);
}

const std::vector<const char*> everyVariant{"assets/x@320.png", "assets/x@640.png", "assets/x@750.png",
                                            "assets/x@1536.png"};

// Together the cases bracket the scale at which each variant starts: @320 above 0.1 and by 0.2,
// @640 above 0.2 and by 0.592, @750 above 0.6 and by 0.7, @1536 above 0.7 and by 1.5.
INSTANTIATE_TEST_SUITE_P(
    ScaleFactors, AssetsVariantTest,
    ::testing::Values(VariantCase{0.1, everyVariant, "assets/x.png"},
                      VariantCase{0.2, everyVariant, "assets/x@320.png"},
                      VariantCase{0.6, everyVariant, "assets/x@640.png"},
                      VariantCase{0.592, everyVariant, "assets/x@640.png"},
                      VariantCase{0.7, everyVariant, "assets/x@750.png"},
                      VariantCase{1.5, everyVariant, "assets/x@1536.png"},
                      VariantCase{0.1, {}, "assets/x.png"}, VariantCase{0.2, {}, "assets/x.png"},
                      VariantCase{0.6, {}, "assets/x.png"}, VariantCase{0.7, {}, "assets/x.png"},
                      VariantCase{1.5, {}, "assets/x.png"},
                      // Only some variants: the best one at or below the scale.
                      VariantCase{1.5, {"assets/x@640.png"}, "assets/x@640.png"},
                      VariantCase{0.7, {"assets/x@320.png", "assets/x@1536.png"}, "assets/x@320.png"},
                      VariantCase{0.2, {"assets/x@640.png"}, "assets/x.png"}));

TEST_F(AssetsTest, ImageSizeComesFromThePngHeader) {
    folder.writeSolidPng("assets/pic.png", 37, 23, white);
    // Six bytes, cut off inside the eight-byte PNG signature; the text file below is long enough
    // and must fail on its content instead.
    folder.write("assets/short.png", "\x89PNG\r\n");
    folder.write("assets/text.png", "not a picture at all, but long enough to hold a header");
    Assets assets(folder.root(), 0.5, log);

    auto size = assets.imageSize("assets/pic.png");
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 37);
    EXPECT_EQ(size->height, 23);
    EXPECT_FALSE(assets.imageSize("assets/missing.png"));
    EXPECT_FALSE(assets.imageSize("assets/short.png"));
    EXPECT_FALSE(assets.imageSize("assets/text.png"));
    EXPECT_TRUE(log.contains("assets/missing.png"));
    EXPECT_TRUE(assets.exists("assets/pic.png"));
    EXPECT_FALSE(assets.exists("assets/missing.png"));
    EXPECT_FALSE(assets.exists("assets"));  // a folder is not a file
}

// Only the header of a PNG: enough for the size reader, no pixels at all.
std::string pngHeaderClaiming(std::uint32_t width, std::uint32_t height) {
    // The explicit length of 16 keeps the zero bytes, where a plain C string would end at the
    // first one: 8 of signature, 4 of chunk length (13) and 4 of chunk type.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // PNG stores sizes with the high byte first, so 8193 (0x2001) becomes 00 00 20 01.
    for (std::uint32_t value : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((value >> shift) & 0xff);
    return bytes + std::string("\x08\x06\0\0\0", 5);
}

TEST_F(AssetsTest, APictureClaimingAnImpossibleSizeIsBrokenAndNeverDecoded) {
    // The usable rows sit on the limits: 8192 x 4096 and 65536 x 512 are both 33,554,432 pixels,
    // and the latter also has the longest side allowed. 8193 x 4096 is over by 4096 pixels, while
    // 65537 x 1 has a tiny area and fails on its side alone.
    const struct {
        std::uint32_t width, height;
        bool usable;
    } claims[] = {
        {60000, 60000, false},  // within the side limit, 14 GB decoded
        {65537, 1, false},
        {1, 65537, false},
        {0, 10, false},
        {8192, 4096, true},  // exactly the area limit
        {8193, 4096, false},
        {65536, 512, true},
    };
    for (const auto& claim : claims) {
        const std::string name = "assets/claim" + std::to_string(claim.width) + "x" + std::to_string(claim.height);
        folder.write(name + ".png", pngHeaderClaiming(claim.width, claim.height));
        Assets assets(folder.root(), 0.5, log);
        EXPECT_EQ(assets.imageSize(name + ".png").has_value(), claim.usable) << name;
    }
    // A mask is decoded to find its window: never from a header like that.
    folder.write("assets/hugeMask.png", pngHeaderClaiming(60000, 60000));
    Assets assets(folder.root(), 0.5, log);
    EXPECT_FALSE(assets.mask("assets/hugeMask.png").has_value());
    EXPECT_TRUE(log.contains("unreadable mask assets/hugeMask.png"));
}

TEST_F(AssetsTest, MaskWindowIsTheLitAreaCentredOnThePicture) {
    // 100 x 80, lit at x 10..39, y 20..29; dark grey and transparent white do not count.
    folder.writePng("assets/mask.png", 100, 80, [](int x, int y) {
        if (x >= 10 && x < 40 && y >= 20 && y < 30) return white;
        // If this row counted, the window would grow to the full width of 100 and reach down to y
        // 70; the transparent row would stretch it to y 75.
        if (y == 70) return SDL_Color{12, 12, 12, 255};
        if (y == 75) return SDL_Color{255, 255, 255, 0};
        return black;
    });
    folder.writeSolidPng("assets/black.png", 50, 50, black);
    folder.write("assets/broken.png", "garbage");
    Assets assets(folder.root(), 0.5, log);

    auto window = assets.mask("assets/mask.png");
    ASSERT_TRUE(window);
    EXPECT_DOUBLE_EQ(window->width, 30);
    EXPECT_DOUBLE_EQ(window->height, 10);
    // Offsets run from the picture's centre to the window's centre: the lit columns 10 to 39
    // centre on 25, so x gives -25, and y gives -15.
    EXPECT_DOUBLE_EQ(window->offsetX, 25 - 50);
    EXPECT_DOUBLE_EQ(window->offsetY, 25 - 40);

    // A readable mask with nothing lit gives a window of zero size, which callers can tell from
    // the empty result of an unreadable or missing one.
    auto none = assets.mask("assets/black.png");
    ASSERT_TRUE(none);
    EXPECT_DOUBLE_EQ(none->width, 0);
    EXPECT_DOUBLE_EQ(none->height, 0);
    EXPECT_FALSE(assets.mask("assets/broken.png"));
    EXPECT_FALSE(assets.mask("assets/missing.png"));
}

TEST_F(AssetsTest, SheetLayoutsComeFromSheetsJson) {
    // The last three entries are a string for a number, a negative width and a value that is no
    // object. Each is refused alone, without spoiling the good entries beside it.
    folder.write("assets/sheets.json", R"({
        "assets/contas.png": {"frameWidth": 64, "frameHeight": 48, "frames": 35, "columns": 7},
        "assets/row.png": {"frameWidth": 10, "frameHeight": 10, "frames": 4},
        "assets/bad.png": {"frameWidth": "64", "frameHeight": 64, "frames": 3},
        "assets/negative.png": {"frameWidth": -5, "frameHeight": 64, "frames": 3},
        "assets/odd.png": 12
    })");
    Assets assets(folder.root(), 0.5, log);

    auto contas = assets.sheet("assets/contas.png");
    ASSERT_TRUE(contas);
    EXPECT_EQ(contas->frameWidth, 64);
    EXPECT_EQ(contas->frameHeight, 48);
    EXPECT_EQ(contas->frames, 35);
    EXPECT_EQ(contas->columns, 7);
    // Frames count from 1: (9 - 1) % 7 = 1 column and (9 - 1) / 7 = 1 row, so x is 1 * 64 and y is
    // 1 * 48.
    const Rect ninth = contas->frameRect(9);  // second row, second column
    EXPECT_DOUBLE_EQ(ninth.x, 64);
    EXPECT_DOUBLE_EQ(ninth.y, 48);

    auto row = assets.sheet("assets/row.png");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->columns, 4);  // one row when columns are not given
    for (const char* rejected : {"assets/bad.png", "assets/negative.png", "assets/odd.png", "assets/unknown.png"})
        EXPECT_FALSE(assets.sheet(rejected)) << rejected;
}

TEST_F(AssetsTest, BrokenOrMissingSheetsJsonKnowsNoSheets) {
    // Cut-off JSON, an array, an empty file and a valid null: only an object at the top can name
    // sheets.
    for (const char* content : {"{\"assets/contas.png\": {\"frameWidth\": 64,", "[1, 2, 3]", "", "null"}) {
        folder.write("assets/sheets.json", content);
        Assets assets(folder.root(), 0.5, log);
        EXPECT_FALSE(assets.sheet("assets/contas.png")) << content;
    }
    std::filesystem::remove(folder.file("assets/sheets.json"));
    Assets assets(folder.root(), 0.5, log);
    EXPECT_FALSE(assets.sheet("assets/contas.png"));
    EXPECT_TRUE(log.contains("sheets.json"));
}

TEST_F(AssetsTest, FontFilesFallBackToTheSystemFaceThenToInstalledFonts) {
    // Paths in fonts.json are relative to the assets folder. HelveticaNeue names a file that is
    // never written, and Broken is not a path at all.
    folder.write("assets/fonts/fonts.json",
                 R"({"system": "fonts/Regular.ttf", "systemBold": "fonts/Bold.ttf", "HelveticaNeue": "fonts/Gone.ttf",
                     "Broken": 7})");
    folder.write("assets/fonts/Regular.ttf", "regular");
    folder.write("assets/fonts/Bold.ttf", "bold");
    Assets assets(folder.root(), 0.5, log);
    EXPECT_EQ(assets.fontFile("system"), folder.file("assets/fonts/Regular.ttf"));
    EXPECT_EQ(assets.fontFile("systemBold"), folder.file("assets/fonts/Bold.ttf"));
    EXPECT_EQ(assets.fontFile("HelveticaNeue"), folder.file("assets/fonts/Regular.ttf"));
    EXPECT_EQ(assets.fontFile("Broken"), folder.file("assets/fonts/Regular.ttf"));
    EXPECT_EQ(assets.fontFile("NoSuchFace"), folder.file("assets/fonts/Regular.ttf"));
    EXPECT_TRUE(log.contains("HelveticaNeue"));

    Assets bare(folder.file("no-such-root"), 0.5, log);
    const std::string lastResort = bare.fontFile("system");
    if (lastResort.empty()) GTEST_SKIP() << "no DejaVu or Liberation font installed";
    // rfind with position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(lastResort.rfind("/usr/share/fonts/", 0), 0u) << lastResort;
    EXPECT_TRUE(std::filesystem::is_regular_file(lastResort));
}

}  // namespace
}  // namespace engine
