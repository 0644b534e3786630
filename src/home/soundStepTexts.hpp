#pragma once
// The words of the two sound steps of the settings scroll (narration speed,
// music under the voice) in the four languages.
#include <array>
#include <string>

namespace terco {

struct SoundStepTexts {
    std::string label;
    std::array<std::string, 3> steps;  // 1, 2, 3
};

// language 1..4 (anything else reads as Portuguese)
const SoundStepTexts& narrationSpeedTexts(int language);
const SoundStepTexts& musicLevelTexts(int language);
// "Now: Normal. Touch to change." in the language.
std::string soundStepDescription(int language, const SoundStepTexts& texts, int step);

}  // namespace terco
