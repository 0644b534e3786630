// terco-content: prints, as JSON, the step list of a chaplet
//   terco-content --kind 1..4 --lang 1..4 [--ejaculations] [--litany] [--mystery 1..4]
// or every narration recording with the text it speaks and its language
//   terco-content --narration
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/chapletSequence.hpp"
#include "content/narrationCatalog.hpp"

namespace {

using terco::content::PrayerStep;

// The defaults make a valid request by themselves: run without arguments, the program prints the
// sequence for kind 1, language 1 and mystery 1.
struct Arguments {
    int kind = 1;
    int lang = 1;
    int mystery = 1;
    bool ejaculations = false;
    bool litany = false;
    bool narration = false;
};

const char* usage =
    "usage: terco-content --kind 1..4 --lang 1..4 [--ejaculations] [--litany] [--mystery 1..4]\n"
    "       terco-content --narration\n";

// std::stoi stops at the first character that is no digit, so the used length is compared with the
// whole text: "3x" uses 1 of 2 characters and is rejected. Empty text and numbers too big for an
// int make it throw, which ends in the same empty result.
std::optional<int> numberIn(const std::string& text, int low, int high) {
    try {
        std::size_t used = 0;
        int value = std::stoi(text, &used);
        if (used == text.size() && value >= low && value <= high) return value;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

// Empty for an unknown argument, a value outside 1 to 4, or an option that stands last with no
// value after it. When an option is repeated, the last one wins.
std::optional<Arguments> parse(const std::vector<std::string>& args) {
    Arguments parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--ejaculations") parsed.ejaculations = true;
        else if (arg == "--litany") parsed.litany = true;
        else if (arg == "--narration") parsed.narration = true;
        else if ((arg == "--kind" || arg == "--lang" || arg == "--mystery") && i + 1 < args.size()) {
            // Steps i onto the value so the loop does not read it as an option; arg still refers
            // to the option's name, which the assignment below relies on.
            std::optional<int> value = numberIn(args[++i], 1, 4);
            if (!value) return std::nullopt;
            (arg == "--kind" ? parsed.kind : arg == "--lang" ? parsed.lang : parsed.mystery) = *value;
        } else {
            return std::nullopt;
        }
    }
    return parsed;
}

// Keys keep the order in which they are added. Position and text are written for every step, the
// rest only when they apply, so a reader must take a missing key as "not set". Fields read through
// * are tested for presence, so a zero held there is still written.
nlohmann::ordered_json stepJson(int position, const PrayerStep& step) {
    nlohmann::ordered_json out = {{"position", position}, {"text", step.text}};
    if (step.audio) out["audio"] = *step.audio;
    if (step.isNode) out["isNode"] = true;
    if (step.indexConta) out["indexConta"] = *step.indexConta;
    if (step.tpConta) out["tpConta"] = *step.tpConta;
    if (step.misterio) out["misterio"] = *step.misterio;
    if (step.stMisterio) out["stMisterio"] = true;
    if (step.isGloria) out["isGloria"] = true;
    if (step.stFimBlocoAveMaria) out["stFimBlocoAveMaria"] = *step.stFimBlocoAveMaria;
    if (step.isLadainha) out["isLadainha"] = true;
    if (step.posLadainha) out["posLadainha"] = *step.posLadainha;
    return out;
}

nlohmann::ordered_json sequenceJson(const Arguments& args) {
    terco::content::SequenceOptions options;
    options.language = args.lang;
    options.dia = args.mystery + 1;  // the weekday slot that holds the set
    options.jaculatorias = args.ejaculations;
    options.ladainha = args.litany;
    // Made an array from the start, so that no steps would print as [] and not as null.
    nlohmann::ordered_json steps = nlohmann::ordered_json::array();
    // Raised before use, so positions count from 1.
    int position = 0;
    for (const PrayerStep& step : terco::content::buildSequence(args.kind, options))
        steps.push_back(stepJson(++position, step));
    return {{"kind", args.kind},       {"lang", args.lang},     {"mystery", args.mystery},
            {"ejaculations", args.ejaculations}, {"litany", args.litany}, {"steps", steps}};
}

nlohmann::ordered_json narrationJson() {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const terco::content::Narration& entry : terco::content::narrationCatalog())
        list.push_back({{"audio", entry.audio}, {"text", entry.text}, {"language", entry.language}});
    return list;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<Arguments> args = parse(std::vector<std::string>(argv + 1, argv + argc));
    // Usage goes to the error stream, so standard output carries nothing but JSON; the exit code 2
    // marks bad arguments.
    if (!args) {
        std::cerr << usage;
        return 2;
    }
    // --narration wins over the sequence options, which are still checked by parse() but then have
    // no effect.
    std::cout << (args->narration ? narrationJson() : sequenceJson(*args)).dump(2) << "\n";
    return 0;
}
