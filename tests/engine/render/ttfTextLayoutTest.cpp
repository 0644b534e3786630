/*
 * Checks how text is broken into lines and measured, with real DejaVu faces where they are
 * installed and with a character-count estimate where no font can be used. The fixture puts the
 * faces into a scratch asset folder and skips its tests when they are absent. The tests then lay
 * out Portuguese and Spanish text and compare lines, widths and heights with separate measurements
 * made through the same layout object. A byte-level UTF-8 check makes sure that no break falls
 * inside a character.
 */
#include "engine/display/ttfTextLayout.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/log.hpp"
#include "engine/display/assets.hpp"
#include "renderFixtures.hpp"

namespace engine {
namespace {

const char* const installedRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const installedBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Walks from lead byte to lead byte, so text cut inside a character fails at either end: a leading
// continuation byte gets length 0, and a missing tail runs past the end. Empty text passes.
bool isWholeUtf8(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The ranges nest, so the highest is tested first: 0xE2 fails the 0xF0 test and gives 3,
        // while 0x80 to 0xBF fall through to 0.
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        if (length == 0 || i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

// The asset tree's own fonts: copies of the installed DejaVu faces.
class TtfTextLayoutTest : public ::testing::Test {
protected:
    // The members are already built when this body runs, so the fonts arrive after Assets and
    // TtfTextLayout exist but before the first layout call. The font table is written only when
    // both faces were copied, and SetUp takes its presence as the sign that the tests can run.
    TtfTextLayoutTest() {
        log.setEcho(false);
        if (std::filesystem::exists(installedRegular) && std::filesystem::exists(installedBold)) {
            std::filesystem::create_directories(folder.file("assets/fonts"));
            std::filesystem::copy_file(installedRegular, folder.file("assets/fonts/Regular.ttf"));
            std::filesystem::copy_file(installedBold, folder.file("assets/fonts/Bold.ttf"));
            folder.write("assets/fonts/fonts.json",
                         R"({"system": "fonts/Regular.ttf", "systemBold": "fonts/Bold.ttf"})");
        }
    }
    // GTEST_SKIP returns from the function it stands in, which a constructor does not allow, so
    // the skip is here.
    void SetUp() override {
        if (!std::filesystem::exists(folder.file("assets/fonts/fonts.json"))) GTEST_SKIP() << "no DejaVu fonts";
    }

    // A wrap of 0 sets no limit, so the result is the natural width of the text rather than a wrap
    // width.
    double widthOf(const std::string& text, double size = 40, const std::string& font = "system") {
        return layout.layout(text, font, size, 0).width;
    }

    // Declaration order matters: assets takes folder and log, and layout takes assets, so each
    // must be built before its users and destroyed after them.
    testing::ScratchFolder folder;
    Log log;
    Assets assets{folder.root(), 0.5, log};
    TtfTextLayout layout{assets, log};
};

struct WrapCase {
    const char* text;
    double size, wrap;
};

class TtfTextWrapTest : public TtfTextLayoutTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(TtfTextWrapTest, WrapsGreedilyOnSpacesWithinTheWidthAndLosesNothing) {
    const WrapCase& c = GetParam();
    const TextLayoutResult result = layout.layout(c.text, "system", c.size, c.wrap);
    // With a single line the checks on breaks below would test nothing.
    ASSERT_GE(result.lines.size(), 2u);
    std::string joined;
    for (std::size_t i = 0; i < result.lines.size(); ++i) {
        const TextLine& line = result.lines[i];
        EXPECT_LE(line.width, c.wrap) << line.text;
        EXPECT_NEAR(line.width, widthOf(line.text, c.size), 1e-9) << line.text;
        EXPECT_TRUE(isWholeUtf8(line.text)) << line.text;
        // The space at a break belongs to neither line. Putting one back at each break must
        // rebuild the input exactly, which shows that no word was lost, repeated or split.
        if (i > 0) joined += ' ';
        joined += line.text;
        if (i + 1 < result.lines.size()) {
            // Greedy means that the next line's first word would not have fitted here. On a
            // one-word line find gives npos, and substr then takes the whole line.
            const std::string& next = result.lines[i + 1].text;
            const std::string firstWord = next.substr(0, next.find(' '));
            EXPECT_GT(widthOf(line.text + " " + firstWord, c.size), c.wrap) << "room left on: " << line.text;
        }
    }
    EXPECT_EQ(joined, c.text);
    // With a wrap set, the layout reports the wrap width itself, not that of its widest line.
    EXPECT_DOUBLE_EQ(result.width, c.wrap);
    EXPECT_DOUBLE_EQ(result.height, result.lines.size() * result.lineHeight);
    EXPECT_GT(result.lineHeight, c.size);
}

INSTANTIATE_TEST_SUITE_P(
    Prayers, TtfTextWrapTest,
    ::testing::Values(
        WrapCase{"Ave Maria, cheia de graça, o Senhor é convosco; bendita sois vós entre as mulheres e bendito é o "
                 "fruto do vosso ventre, Jesus.",
                 48, 700},
        WrapCase{"♰ Em nome do Pai, do Filho e do Espírito Santo. Amém. 1ª dezena: a Anunciação do anjo a Nossa "
                 "Senhora.",
                 40, 400},
        WrapCase{"Dios te salve, María, llena eres de gracia; el Señor es contigo.", 31.5, 333}));

TEST_F(TtfTextLayoutTest, HardLineBreaksAlwaysBreak) {
    // Three newlines give four lines: the doubled one leaves an empty line, and the one at the end
    // opens another.
    const TextLayoutResult result = layout.layout("Pai nosso\n\nque estais nos céus\n", "system", 40, 0);
    ASSERT_EQ(result.lines.size(), 4u);
    EXPECT_EQ(result.lines[0].text, "Pai nosso");
    EXPECT_EQ(result.lines[1].text, "");
    EXPECT_EQ(result.lines[2].text, "que estais nos céus");
    EXPECT_EQ(result.lines[3].text, "");
    EXPECT_DOUBLE_EQ(result.lines[1].width, 0);
    EXPECT_DOUBLE_EQ(result.width, std::max(result.lines[0].width, result.lines[2].width));
    EXPECT_DOUBLE_EQ(result.height, 4 * result.lineHeight);

    // The wrap is far wider than the text, so only the newline can cause this break.
    const TextLayoutResult wrapped = layout.layout("Glória ao Pai\ne ao Filho", "system", 40, 2000);
    ASSERT_EQ(wrapped.lines.size(), 2u);
    EXPECT_EQ(wrapped.lines[1].text, "e ao Filho");

    // Empty text still takes up one line's height.
    const TextLayoutResult empty = layout.layout("", "system", 40, 300);
    ASSERT_EQ(empty.lines.size(), 1u);
    EXPECT_DOUBLE_EQ(empty.height, empty.lineHeight);
}

TEST_F(TtfTextLayoutTest, WordWiderThanTheLineIsCutBetweenCharacters) {
    const std::string word = "ÁÉÍÓÚáéíóúçãõªâêô♰ÁÉÍÓÚáéíóúçãõªâêô";
    for (double wrap : {120.0, 1.0}) {
        const TextLayoutResult result = layout.layout("a " + word + " b", "system", 40, wrap);
        std::string joined;
        for (const TextLine& line : result.lines) {
            EXPECT_TRUE(isWholeUtf8(line.text)) << line.text;
            EXPECT_FALSE(line.text.empty());
            // Narrower than any character: one character a line, never none.
            if (wrap == 1.0) {
                // size() counts bytes, and ♰ alone takes three in UTF-8.
                EXPECT_LE(line.text.size(), 3u) << line.text;
            } else {
                EXPECT_LE(line.width, wrap) << line.text;
            }
            joined += line.text;
        }
        // Spaces may vanish at breaks, so they are left out of the comparison; the long word has
        // none of its own.
        std::erase(joined, ' ');
        EXPECT_EQ(joined, "a" + word + "b");
        EXPECT_GT(result.lines.size(), 2u);
    }
}

TEST_F(TtfTextLayoutTest, FacesAndSizesMeasureDifferently) {
    EXPECT_GT(widthOf("♰"), 0);
    EXPECT_GT(widthOf("ª"), 0);
    EXPECT_GT(widthOf("Santa Maria, Mãe de Deus", 40, "systemBold"), widthOf("Santa Maria, Mãe de Deus", 40));
    // Doubling the size about doubles the width; the tolerance leaves room for rounding in the
    // glyph measurements.
    EXPECT_NEAR(widthOf("Santa Maria, Mãe de Deus", 80) / widthOf("Santa Maria, Mãe de Deus", 40), 2, 0.05);
    // An unknown face is drawn in the system face.
    EXPECT_DOUBLE_EQ(widthOf("Amém", 40, "HelveticaNeue"), widthOf("Amém", 40));
    // A size of nothing takes no room.
    const TextLayoutResult none = layout.layout("Amém", "system", 0, 100);
    EXPECT_DOUBLE_EQ(none.width, 0);
    EXPECT_DOUBLE_EQ(none.height, 0);
}

// Stands outside the fixture, so it runs even where DejaVu is not installed. The font table names
// a file that exists but cannot be loaded.
TEST(TtfTextLayoutEstimate, WithoutAUsableFontTheLayoutIsEstimatedFromCharacters) {
    testing::ScratchFolder folder;
    folder.write("assets/fonts/fonts.json", R"({"system": "fonts/broken.ttf"})");
    folder.write("assets/fonts/broken.ttf", "not a font");
    Log log;
    log.setEcho(false);
    Assets assets(folder.root(), 0.5, log);
    TtfTextLayout layout(assets, log);

    const TextLayoutResult plain = layout.layout("ação", "system", 20, 0);
    ASSERT_EQ(plain.lines.size(), 1u);
    EXPECT_DOUBLE_EQ(plain.lines[0].width, 4 * 10);  // four characters, though seven bytes
    EXPECT_DOUBLE_EQ(plain.lineHeight, 24);

    // At size 10 a character is 5 wide, so "aa bb" takes exactly 25 and stays whole: a line may
    // fill the wrap width completely. Adding " cc" would make 40.
    const TextLayoutResult wrapped = layout.layout("aa bb cc", "system", 10, 25);
    ASSERT_EQ(wrapped.lines.size(), 2u);
    EXPECT_EQ(wrapped.lines[0].text, "aa bb");
    EXPECT_EQ(wrapped.lines[1].text, "cc");
    EXPECT_DOUBLE_EQ(wrapped.height, 2 * 12);
    EXPECT_EQ(layout.font("system", 20), nullptr);
    // Turning the echo off does not stop the log from keeping its messages, so the failed font can
    // still be looked up by name.
    EXPECT_TRUE(log.contains("broken.ttf"));
}

}  // namespace
}  // namespace engine
