// Every step of every chaplet, in every language and with every option, must
// have its recording in the tree, and the recording must last about as long
// as its words take to say: a truncated or silent file would advance the
// chaplet before the prayer is said, a runaway one would stall it.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <map>
#include <regex>
#include <set>
#include <string>

#include "asset_tree.hpp"
#include "content/chapletSequence.hpp"
#include "content/narrationCatalog.hpp"
#include "mixer_session.hpp"

namespace terco::assets_test {
namespace {

// The padding the pipeline adds around the speech (lead-in and rest).
constexpr double kPaddingSeconds = 0.85;
// Calm prayer is spoken at about 2 words a second, with pauses at the
// commas and before a response; anything outside these bounds is not a
// reading of the text.
constexpr double kSlowestWordsPerSecond = 1.0;
constexpr double kPausesAllowanceSeconds = 2.0;
constexpr double kFastestWordsPerSecond = 4.0;

// Words the narrator says: parentheses (intentions, references) and the
// "V."/"R." marks are not spoken.
int spokenWords(const std::string& text) {
    static const std::regex unspoken(R"(\([^()]*\)|(^|\n)\s*[VR]\.)");
    static const std::regex word(R"([^\s.,;:!?"()\-]+)");
    const std::string said = std::regex_replace(text, unspoken, " ");
    return static_cast<int>(std::distance(std::sregex_iterator(said.begin(), said.end(), word), std::sregex_iterator()));
}

std::string lengthFault(const std::string& path, double seconds, int words) {
    const double speech = seconds - kPaddingSeconds;
    if (speech <= 0.2) return path + " holds no speech (" + std::to_string(seconds) + " s)";
    const bool tooSlow = speech > kPausesAllowanceSeconds + words / kSlowestWordsPerSecond;
    const bool tooFast = speech < words / kFastestWordsPerSecond;
    if (tooSlow || tooFast)
        return path + ": " + std::to_string(words) + " words in " + std::to_string(speech) + " s of speech";
    return "";
}

TEST(NarrationForEveryStep, EveryChapletLanguageAndOptionHasAPlausibleRecording) {
    std::map<std::string, std::string> spokenText;
    for (const content::Narration& entry : content::narrationCatalog()) spokenText[entry.audio] = entry.text;
    std::set<std::string> needed;
    for (int language = 1; language <= 4; ++language)
        for (int tipo = 1; tipo <= 4; ++tipo)
            for (int dia = 2; dia <= 5; ++dia)
                for (int options = 0; options < 4; ++options) {
                    content::SequenceOptions o;
                    o.language = language;
                    o.dia = dia;
                    o.jaculatorias = options & 1;
                    o.ladainha = options & 2;
                    const content::Sequence steps = content::buildSequence(tipo, o);
                    for (std::size_t p = 1; p < steps.size(); ++p) {
                        ASSERT_TRUE(steps[p].audio) << "language " << language << " kind " << tipo << " step "
                                                    << p + 1 << " has no recording";
                        needed.insert(*steps[p].audio);
                    }
                }
    MixerSession mixer;
    ASSERT_TRUE(mixer.open()) << mixer.error();
    for (const std::string& path : needed) {
        ChunkPtr chunk(Mix_LoadWAV(assetFile(path).c_str()));
        ASSERT_TRUE(chunk) << path << " is missing or does not decode: " << Mix_GetError();
        auto text = spokenText.find(path);
        ASSERT_NE(text, spokenText.end()) << path << " is not in the narration catalogue";
        EXPECT_EQ(lengthFault(path, mixer.seconds(*chunk), spokenWords(text->second)), "");
    }
}

TEST(NarrationForEveryStep, TheLengthRuleCatchesSilenceAndRunaways) {
    EXPECT_NE(lengthFault("x", 0.9, 10), "");    // padding alone
    EXPECT_NE(lengthFault("x", 1.85, 40), "");   // 40 words in a second
    EXPECT_NE(lengthFault("x", 60.85, 20), "");  // 20 words in a minute
    EXPECT_EQ(lengthFault("x", 10.85, 20), "");
    EXPECT_EQ(lengthFault("x", 1.6, 2), "");     // "Amen." and the like
    EXPECT_EQ(lengthFault("x", 5.3, 4), "");     // a short versicle and its response
    EXPECT_EQ(spokenWords("V. Lord, have mercy.\nR. Christ, have mercy."), 6);
    EXPECT_EQ(spokenWords("We offer (here your intentions) this."), 3);
}

}  // namespace
}  // namespace terco::assets_test
