#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "content/chapletSequence.hpp"
#include "content/narrationCatalog.hpp"

namespace terco::content {
namespace {

// Every Portuguese step the app can show, over all kinds, sets and options.
std::vector<PrayerStep> everyPortugueseStep() {
    std::vector<PrayerStep> all;
    for (int tipo = 1; tipo <= 4; ++tipo)
        for (int dia = 2; dia <= 5; ++dia)
            for (bool extras : {false, true}) {
                SequenceOptions o;
                o.dia = dia;
                o.jaculatorias = o.ladainha = extras;
                const Sequence s = buildSequence(tipo, o);
                all.insert(all.end(), s.begin(), s.end());
            }
    return all;
}

// The narrator speaks the bare prayer; the screen numbers a decade's steps,
// and shows a prayer said three times once, with "(3 vezes)" under it.
bool speaks(const std::string& shown, const std::string& spoken) {
    if (shown == spoken) return true;
    const std::string threeTimes = "\n(3 vezes)";
    if (shown.size() > threeTimes.size() && shown.ends_with(threeTimes)) {
        const std::string once = shown.substr(0, shown.size() - threeTimes.size());
        return spoken == once + " " + once + " " + once;
    }
    for (int k = 1; k <= 10; ++k)
        if (shown == std::to_string(k) + ". " + spoken) return true;
    return false;
}

TEST(NarrationCatalog, EveryPlayableRecordingOnceWithTheTextShown) {
    std::map<std::string, std::string> catalog;
    for (const Narration& entry : narrationCatalog()) {
        EXPECT_TRUE(catalog.emplace(entry.audio, entry.text).second) << "listed twice: " << entry.audio;
        EXPECT_FALSE(entry.text.empty()) << entry.audio;
    }
    std::set<std::string> used;
    for (const PrayerStep& step : everyPortugueseStep()) {
        if (!step.audio) continue;
        used.insert(*step.audio);
        auto found = catalog.find(*step.audio);
        ASSERT_NE(found, catalog.end()) << "not in the catalogue: " << *step.audio;
        EXPECT_TRUE(speaks(step.text, found->second)) << *step.audio << " would not say what is shown";
    }
    for (const auto& [audio, text] : catalog) EXPECT_TRUE(used.count(audio)) << "never played: " << audio;
}

}  // namespace
}  // namespace terco::content
