#pragma once
// Shared by the sequence builders: a step from a text and the Portuguese
// narration path, turned into the recording of the language of the build.
#include <string>

#include "content/narrationPaths.hpp"
#include "content/prayerStep.hpp"

namespace terco::content {

class StepMaker {
public:
    explicit StepMaker(int language) : language_(language) {}

    PrayerStep operator()(const std::string& text, const std::string& audioPt = {}) const {
        PrayerStep step;
        step.text = text;
        if (!audioPt.empty()) step.audio = narration::inLanguage(audioPt, language_);
        return step;
    }

    PrayerStep bead(const std::string& text, const std::string& audioPt, int indexConta,
                    int tpConta) const {
        PrayerStep step = (*this)(text, audioPt);
        step.isNode = true;
        step.indexConta = indexConta;
        step.tpConta = tpConta;
        return step;
    }

private:
    int language_;
};

// A prayer said three times on one step: the screen shows it once with the
// language's "(3 times)" on a line of its own, and the narrator says it
// three times over.
inline std::string shownThreeTimes(const std::string& text, const std::string& tresVezes) {
    return text + "\n" + tresVezes;
}
inline std::string spokenThreeTimes(const std::string& text) { return text + " " + text + " " + text; }

// "1. " before the first Hail Mary of a decade, and so on.
inline std::string numbered(int number, const std::string& text) {
    return std::to_string(number) + ". " + text;
}

}  // namespace terco::content
