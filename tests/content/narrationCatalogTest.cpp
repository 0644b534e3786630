#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "content/chapletSequence.hpp"
#include "content/languageTable.hpp"
#include "content/narrationCatalog.hpp"
#include "content/narrationPaths.hpp"

namespace terco::content {
namespace {

// Every step the app can show in one language, over all kinds, sets and options.
std::vector<PrayerStep> everyStep(int language) {
    std::vector<PrayerStep> all;
    for (int tipo = 1; tipo <= 4; ++tipo)
        for (int dia = 2; dia <= 5; ++dia)
            for (bool extras : {false, true}) {
                SequenceOptions o;
                o.language = language;
                o.dia = dia;
                o.jaculatorias = o.ladainha = extras;
                const Sequence s = buildSequence(tipo, o);
                all.insert(all.end(), s.begin(), s.end());
            }
    return all;
}

// The narrator speaks the bare prayer; the screen numbers a decade's steps,
// and shows a prayer said three times once, with "(3 vezes)" under it.
bool speaks(int language, const std::string& shown, const std::string& spoken) {
    if (shown == spoken) return true;
    const std::string threeTimes = "\n" + textsFor(language).tresVezes;
    if (shown.size() > threeTimes.size() && shown.ends_with(threeTimes)) {
        const std::string once = shown.substr(0, shown.size() - threeTimes.size());
        return spoken == once + " " + once + " " + once;
    }
    for (int k = 1; k <= 10; ++k)
        if (shown == std::to_string(k) + ". " + spoken) return true;
    return false;
}

TEST(NarrationCatalog, EveryPlayableRecordingOnceWithTheTextShownInEveryLanguage) {
    std::map<std::string, Narration> catalog;
    for (const Narration& entry : narrationCatalog()) {
        EXPECT_TRUE(catalog.emplace(entry.audio, entry).second) << "listed twice: " << entry.audio;
        EXPECT_FALSE(entry.text.empty()) << entry.audio;
    }
    std::set<std::string> used;
    for (int language = 1; language <= 4; ++language) {
        for (const PrayerStep& step : everyStep(language)) {
            if (!step.audio) {
                // Only the start prompt is silent: it asks for the first touch.
                EXPECT_EQ(step.text, textsFor(language).startPrompt) << "language " << language;
                continue;
            }
            used.insert(*step.audio);
            auto found = catalog.find(*step.audio);
            ASSERT_NE(found, catalog.end()) << "not in the catalogue: " << *step.audio;
            EXPECT_EQ(found->second.language, language) << *step.audio;
            EXPECT_TRUE(speaks(language, step.text, found->second.text))
                << *step.audio << " would not say what is shown";
        }
    }
    for (const auto& [audio, entry] : catalog) EXPECT_TRUE(used.count(audio)) << "never played: " << audio;
}

TEST(NarrationCatalog, PortugueseKeepsItsPathsAndTheOthersHaveAFolderEach) {
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "assets/audio/credo.mp3"},
        {2, "assets/audio/es/credo.mp3"},
        {3, "assets/audio/en/credo.mp3"},
        {4, "assets/audio/it/credo.mp3"},
    };
    for (const auto& [language, path] : cases)
        EXPECT_EQ(narration::inLanguage("assets/audio/credo.mp3", language), path);
    EXPECT_EQ(narration::inLanguage("assets/audio/liberta/audio11.mp3", 3), "assets/audio/en/liberta/audio11.mp3");
    // A damaged language index reads as Portuguese, as everywhere else.
    EXPECT_EQ(narration::inLanguage("assets/audio/credo.mp3", 9), "assets/audio/credo.mp3");
}

}  // namespace
}  // namespace terco::content
