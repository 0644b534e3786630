// What the home screen's Continue says it will go on with: the chaplet, the
// rosary's set of mysteries as the prayer scene will pray it, and the place.
#include <gtest/gtest.h>

#include "homeHarness.hpp"
#include "prayer/quietCaption.hpp"

namespace terco {
namespace {

using testing::continueSays;
using testing::HomeHarness;

// The clock starts on a Thursday: a single set is the luminous one unless
// picked; a full rosary keeps the set it has reached.
TEST(continueCaption, NamesTheChapletTheSetAndThePlace) {
    const struct {
        const char* settings;
        int pick;  // a set touched on the mystery strip afterwards; 0 none
        const char* says;
    } cases[] = {
        {R"({"INDEX": 40, "TIPO_ROSARIO": 1, "MISTERIO": 2})", 0, "Mistérios Luminosos\n3º mistério"},
        {R"({"INDEX": 40, "TIPO_ROSARIO": 4, "MISTERIO": 2})", 0, "Mistérios Dolorosos\n3º mistério"},
        {R"({"INDEX": 40, "TIPO_ROSARIO": 1})", 3, "Mistérios Gloriosos\n3º mistério"},
        {R"({"INDEX": 7, "TIPO_ROSARIO": 4, "MISTERIO": 3, "IDIOMA": 3})", 0, "Glorious Mysteries\nOpening"},
        {R"({"INDEX": 7, "TIPO_ROSARIO": 1, "IDIOMA": 2})", 1, "Misterios Gozosos\nInicio"},
        {R"({"INDEX": 7, "TIPO_ROSARIO": 1, "IDIOMA": 4})", 0, "Misteri Luminosi\nInizio"},
        // The other chaplets have no mysteries to name.
        {R"({"INDEX": 20, "TIPO_TERCO": 2, "INDEX_TERCO": 2})", 0, "Misericórdia\n2ª dezena · 4/10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        nlohmann::json settings = nlohmann::json::parse(c.settings);
        settings["VERSION"] = 135;
        HomeHarness h({}, settings.dump());
        h.boot();
        if (c.pick != 0) h.home().mysteryChooser().setMisterio(c.pick);
        EXPECT_EQ(continueSays(h), c.says);
    }
}

// However many lines it holds, the caption hangs below the button and
// never over it.
TEST(continueCaption, HangsBelowTheButton) {
    HomeHarness h({}, R"({"VERSION": 135, "INDEX": 40, "TIPO_ROSARIO": 1})");
    h.boot();
    const auto* where = dynamic_cast<const quietCaption*>(h.find("continueWhere"));
    const auto* resume = dynamic_cast<const engine::Group*>(h.find("continue"));
    ASSERT_NE(where, nullptr);
    ASSERT_NE(resume, nullptr);
    const double buttonBottom = resume->localToContent({0, 0}).y + resume->child(0)->height() / 2;
    const double captionTop = where->localToContent({0, -where->band().height() / 2}).y;
    EXPECT_GE(captionTop, buttonBottom);
    EXPECT_LE(captionTop, buttonBottom + 20);
}

}  // namespace
}  // namespace terco
