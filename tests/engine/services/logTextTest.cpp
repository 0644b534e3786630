// Outside text in a log line: it can never start a line of its own, nor
// pass for one of the app's escapes, and a flood is cut to a readable size.
#include <gtest/gtest.h>

#include "engine/core/logText.hpp"

namespace engine {
namespace {

TEST(LogText, KeepsOutsideTextOnOneLine) {
    struct Case {
        const char* name;
        std::string outside, logged;
    };
    const Case cases[] = {
        {"plain words and accents", "Não encontramos liturgia", "Não encontramos liturgia"},
        {"a forged save line", "x\nsave TercoSettings.json ok\nscene forged", "x\\nsave TercoSettings.json ok\\nscene forged"},
        {"carriage return and tab", "a\rb\tc", "a\\rb\\tc"},
        {"other controls and DEL", std::string("a\0b\x1b[2J\x7f", 8), "a\\x00b\\x1B[2J\\x7F"},
        {"a backslash of its own", "a\\nb", "a\\\\nb"},
        {"next line, a C1 control", "a\xC2\x85" "b", "a\\u0085b"},
        {"line and paragraph separators", "a\u2028b\u2029c", "a\\u2028b\\u2029c"},
        {"bytes that are not UTF-8", "a\xFF\xC3(b", "a\\xFF\\xC3(b"},
        {"a cut sequence at the end", "ab\xE2\x80", "ab\\xE2\\x80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(oneLine(c.outside), c.logged);
    }
}

TEST(LogText, CutsALongTextAtACharacterWithAMark) {
    const std::string flood(1 << 20, 'x');
    const std::string logged = oneLine(flood, 100);
    EXPECT_EQ(logged, std::string(100, 'x') + "…");

    std::string accented;
    for (int i = 0; i < 100; ++i) accented += "ç";
    const std::string cut = oneLine(accented, 51);
    EXPECT_EQ(cut.substr(0, 50), accented.substr(0, 50)) << "whole characters only";
    EXPECT_EQ(cut.substr(50), "…");
    EXPECT_EQ(oneLine("\n\n\n", 5), "\\n\\n…") << "an escape is never split";
}

}  // namespace
}  // namespace engine
