#include <gtest/gtest.h>

#include "shell/settings.hpp"

namespace terco {
namespace {

Settings recordOf(const char* json) { return Settings(SettingsRecord(nlohmann::json::parse(json))); }

// A key that is missing, of the wrong type or out of range reads as its
// default; the value is not touched, so a save writes back what was there.
TEST(Settings, AnUnusableValueReadsAsTheDefaultAndIsKept) {
    const struct {
        const char* file;
        bool musica;
        int idMusica, tpRosario, tipoTerco;
    } cases[] = {
        {R"({})", true, 1, 1, 1},
        {R"({"MUSICA": false, "IDMUSICA": 0, "TIPO_ROSARIO": 4, "TIPO_TERCO": 3})", false, 0, 4, 3},
        {R"({"MUSICA": 0, "IDMUSICA": "0", "TIPO_ROSARIO": 2, "TIPO_TERCO": 5})", true, 1, 1, 1},
        {R"({"MUSICA": null, "IDMUSICA": 0.5, "TIPO_ROSARIO": [4], "TIPO_TERCO": 2.0})", true, 1, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const Settings settings = recordOf(c.file);
        EXPECT_EQ(settings.stMusica(), c.musica);
        EXPECT_EQ(settings.idMusica(), c.idMusica);
        EXPECT_EQ(settings.tpRosario(), c.tpRosario);
        EXPECT_EQ(settings.tipoTerco(), c.tipoTerco);
        EXPECT_EQ(settings.json(), nlohmann::json::parse(c.file));
    }
}

TEST(Settings, ASetWritesTheKeyAndLeavesUnknownKeysAlone) {
    Settings settings = recordOf(R"({"FAVOURITE": {"kept": [1, 2]}, "MUSICA": "on"})");
    settings.setMusica(false);
    settings.setIdMusica(0);
    settings.setTpRosario(4);
    settings.setJaculatoria(true);
    settings.setVibraCall(false);
    EXPECT_EQ(settings.json(), nlohmann::json::parse(R"({"FAVOURITE": {"kept": [1, 2]}, "MUSICA": false,
        "IDMUSICA": 0, "TIPO_ROSARIO": 4, "JACULATORIA": true, "VIBRAR": false})"));
}

// The narrator speaks while the user wants it and the language has
// recordings (all four have); a language without them would keep the wish
// for later, and a choice made in the settings scroll applies at once.
TEST(Settings, TheNarratorFollowsTheWishAndTheLanguage) {
    Settings settings = recordOf(R"({"NARRADOR": true})");
    for (int language = 1; language <= 4; ++language) {
        settings.followLanguage(language);
        EXPECT_TRUE(settings.stNarrador()) << "language " << language;
    }
    settings.followLanguage(9);  // no recordings
    EXPECT_FALSE(settings.stNarrador());
    EXPECT_EQ(settings.json()["NARRADOR"], true);
    settings.followLanguage(3);
    EXPECT_TRUE(settings.stNarrador()) << "the wish comes back with a narrated language";

    settings.setNarrador(false);
    settings.followLanguage(2);
    EXPECT_FALSE(settings.stNarrador()) << "a change of language does not switch it on";
    settings.followLanguage(9);
    settings.setNarrador(true);
    EXPECT_TRUE(settings.stNarrador()) << "chosen in the scroll, on at once";
}

TEST(PrayerPosition, ReadsOnlyAPlaceAndWritesNoNegativeOne) {
    const struct {
        const char* file;
        int index;
    } cases[] = {{R"({})", 0}, {R"({"INDEX": 12})", 12}, {R"({"INDEX": -3})", 0},
                 {R"({"INDEX": "12"})", 0}, {R"({"INDEX": 12.5})", 0}, {R"({"INDEX": 12.0})", 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Settings settings = recordOf(c.file);
        EXPECT_EQ(settings.position().index(), c.index);
        EXPECT_EQ(settings.position().underWay(), c.index > 0);
    }
    Settings settings = recordOf(R"({"TIPO_TERCO": 3})");
    PrayerPosition position = settings.position();
    EXPECT_EQ(position.tipoTerco(), 3);
    position.set(-4);
    EXPECT_EQ(settings.json()["INDEX"], 0);
    position.set(9);
    EXPECT_EQ(settings.json()["INDEX"], 9);
    position.clear();
    EXPECT_FALSE(position.underWay());
}

// Repair at start-up and fitting to a built list: a stored place that is no
// place, or lies at or past the list's end, becomes 0; a missing one stays
// missing, as an older file had it.
TEST(PrayerPosition, FittingToAListKeepsOnlyAPlaceInsideIt) {
    const struct {
        const char* file;
        int steps;
        int fitted;
        nlohmann::json storedAfter;  // null: INDEX absent
    } cases[] = {
        {R"({"INDEX": 5})", 10, 5, 5},     {R"({"INDEX": 9})", 10, 9, 9},   {R"({"INDEX": 10})", 10, 0, 0},
        {R"({"INDEX": 200})", 10, 0, 0},   {R"({"INDEX": -1})", 10, 0, 0},  {R"({"INDEX": "x"})", 10, 0, 0},
        {R"({})", 10, 0, nullptr},         {R"({"INDEX": 0})", 10, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Settings settings = recordOf(c.file);
        EXPECT_EQ(settings.position().fitTo(c.steps), c.fitted);
        EXPECT_EQ(settings.json().contains("INDEX") ? settings.json()["INDEX"] : nlohmann::json(), c.storedAfter);
    }
    Settings repaired = recordOf(R"({"INDEX": true})");
    repaired.position().repair();
    EXPECT_EQ(repaired.json()["INDEX"], 0);
    Settings untouched = recordOf(R"({})");
    untouched.position().repair();
    EXPECT_FALSE(untouched.json().contains("INDEX"));
}

}  // namespace
}  // namespace terco
