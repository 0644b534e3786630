/*
 * Works out where a step lies in a chaplet and puts that into words. placeOf needs the whole step
 * list, since a step without a bead takes its place from the bead steps before it; the numbers
 * from groupingOf then turn the bead reached into a group and a small bead. placeCaption reads the
 * finished Place alone, so tipoTerco must be the same in both calls.
 */
#include "content/placeCaption.hpp"

#include <algorithm>
#include <array>

namespace terco::content {

namespace {

// Bead numbers are those of indexConta. firstSmall is the offset of the first small bead within
// its group: 1 when a large bead opens the group, 0 when the small beads come first.
struct Grouping {
    int firstBead, stride, firstSmall, smallBeads;
};

// By kind: the rosary's decades and the Mercy chaplet's open on a large bead
// after the pendant; Liberation's ten beads come before the one that closes
// its decade; the Crown's groups are an Our Father and four Hail Marys.
Grouping groupingOf(int tipoTerco) {
    switch (tipoTerco) {
        case 2: return {5, 11, 1, 10};
        case 3: return {1, 5, 1, 4};
        case 4: return {1, 11, 0, 10};
        default: return {5, 11, 1, 10};
    }
}

struct Words {
    const char* opening;
    const char* litany;
    const char* closing;
    const char* intentions;
    const char* prayAgain;
    const char* goHome;
    // "3º mistério": the ordinal then the noun, per kind (rosary, mercy,
    // crown, liberation).
    std::array<const char*, 4> group;
    // Indexed by kind like group, and chooses between ª and º in ordinal. The English row is all
    // false because ordinal ignores gender for language 3.
    bool groupIsFeminine[4];
};

const Words& wordsFor(int language) {
    static const std::array<Words, 4> words{{
        {"Início", "Ladainha", "Orações finais", "Apresente as suas intenções", "Rezar de novo", "Início", {"mistério", "dezena", "grupo", "dezena"}, {false, true, false, true}},
        {"Inicio", "Letanía", "Oraciones finales", "Presenta tus intenciones", "Rezar otra vez", "Inicio", {"misterio", "decena", "grupo", "decena"}, {false, true, false, true}},
        {"Opening", "Litany", "Closing prayers", "Present your own intentions", "Pray again", "Home", {"mystery", "decade", "group", "decade"}, {false, false, false, false}},
        {"Inizio", "Litanie", "Preghiere finali", "Presenta le tue intenzioni", "Pregare di nuovo", "Home", {"mistero", "decina", "gruppo", "decina"}, {false, true, false, true}},
    }};
    // A language below 1 reads as Portuguese and one above 4 as Italian.
    return words[static_cast<std::size_t>(std::clamp(language, 1, 4) - 1)];
}

std::string ordinal(int n, int language, bool feminine) {
    const std::string number = std::to_string(n);
    switch (language) {
        case 2: return number + (feminine ? ".ª" : ".º");
        case 3: {
            const int lastTwo = n % 100, last = n % 10;
            // 11, 12 and 13 take "th" despite their last digit: 12 gives 12th, while 22 gives
            // 22nd.
            if (lastTwo >= 11 && lastTwo <= 13) return number + "th";
            return number + (last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th");
        }
        default: return number + (feminine ? "ª" : "º");
    }
}

// The last bead reached at `position`: its own, or the one of the last bead
// step before it; 0 before the first.
int beadReached(const Sequence& steps, int position) {
    int bead = 0;
    for (int i = 1; i <= position; ++i) {
        const PrayerStep& step = steps[static_cast<std::size_t>(i - 1)];
        if (step.isNode && step.indexConta.value_or(0) > 0) bead = *step.indexConta;
    }
    return bead;
}

// Gives 0 for a list without bead steps. The rosary's Salve Rainha has an indexConta but not
// isNode, so it does not count as one.
int lastBeadStep(const Sequence& steps) {
    for (int i = static_cast<int>(steps.size()); i >= 1; --i)
        if (steps[static_cast<std::size_t>(i - 1)].isNode) return i;
    return 0;
}

}  // namespace

Place placeOf(const Sequence& steps, int position, int tipoTerco) {
    Place place;
    if (position <= 1 || position > static_cast<int>(steps.size())) return place;
    const PrayerStep& step = steps[static_cast<std::size_t>(position - 1)];
    const Grouping grouping = groupingOf(tipoTerco);
    if (step.isLadainha) {
        place.part = PlacePart::litany;
        place.litanyLine = step.posLadainha.value_or(0);
        for (const PrayerStep& other : steps) place.litanyLines += other.isLadainha ? 1 : 0;
        return place;
    }
    // An announcement comes before its own group's first bead, so the arithmetic below would place
    // it one group too early: the second mystery's announcement follows bead 15, which is still
    // group 1. It takes its number from the step instead.
    if (step.stMisterio && step.misterio.value_or(0) > 0) {
        place.part = PlacePart::group;
        place.group = *step.misterio;
        return place;
    }
    if (position > lastBeadStep(steps)) {
        place.part = PlacePart::closing;
        return place;
    }
    const int bead = beadReached(steps, position);
    if (bead < grouping.firstBead) {
        place.part = PlacePart::opening;
        return place;
    }
    place.part = PlacePart::group;
    place.group = (bead - grouping.firstBead) / grouping.stride + 1;
    // For the rosary, bead 19 gives group 14 / 11 + 1 = 2 and small bead 19 - 5 - 11 - 1 + 1 = 3.
    // The large bead 16 gives 0, and Liberation's closing bead 11 gives 11 where the limit is 10;
    // both fail the range test and leave place.bead at 0.
    const int small = bead - grouping.firstBead - (place.group - 1) * grouping.stride - grouping.firstSmall + 1;
    if (small >= 1 && small <= grouping.smallBeads) {
        place.bead = small;
        place.beadsInGroup = grouping.smallBeads;
    }
    return place;
}

std::string placeCaption(const Place& place, int tipoTerco, int language) {
    const Words& words = wordsFor(language);
    const auto kind = static_cast<std::size_t>(std::clamp(tipoTerco, 1, 4) - 1);
    const std::string dot = " · ";
    switch (place.part) {
        case PlacePart::none: return {};
        case PlacePart::opening: return words.opening;
        case PlacePart::closing: return words.closing;
        case PlacePart::litany:
            return words.litany + dot + std::to_string(place.litanyLine) + "/" + std::to_string(place.litanyLines);
        case PlacePart::group: {
            std::string text = ordinal(place.group, language, words.groupIsFeminine[kind]) + " " + words.group[kind];
            if (place.bead > 0) text += dot + std::to_string(place.bead) + "/" + std::to_string(place.beadsInGroup);
            return text;
        }
    }
    return {};
}

std::string intentionsCaption(int language) { return wordsFor(language).intentions; }
std::string prayAgainCaption(int language) { return wordsFor(language).prayAgain; }
std::string goHomeCaption(int language) { return wordsFor(language).goHome; }

}  // namespace terco::content
