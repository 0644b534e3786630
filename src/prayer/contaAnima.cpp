/*
 * Drives one bead as a small state machine whose state is the name of the sequence last set. A
 * plain colour name means at rest and the colour plus a suffix means lit or ended, so lighting and
 * darkening work by testing and rewriting that name. The sprite must be built by show before a
 * sequence can be seen.
 */
#include "prayer/contaAnima.hpp"

#include <array>

namespace terco {

namespace {

constexpr std::array<const char*, 5> colours{"red", "yellow", "white", "blue", "blueDark"};
constexpr const char* lightingSuffix = "Anima";
constexpr const char* endSuffix = "Fim";
constexpr int framesPerColour = 7;
constexpr int lightingFrames = 6;
constexpr double lightingMs = 800;

bool isColour(const std::string& name) {
    for (const char* colour : colours)
        if (name == colour) return true;
    return false;
}

// The colour whose lighting sequence `name` is, or nothing.
std::optional<std::string> colourLitBy(const std::string& name) {
    const std::string suffix = lightingSuffix;
    // The size test comes first so that the subtraction can't wrap round on a short name, and so
    // that the bare suffix counts as no colour.
    if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return std::nullopt;
    std::string colour = name.substr(0, name.size() - suffix.size());
    if (!isColour(colour)) return std::nullopt;
    return colour;
}

}  // namespace

std::vector<engine::SpriteSequence> contaSequences() {
    std::vector<engine::SpriteSequence> sequences;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        // Frames count from 1. Yellow, at index 1, starts at 8: it rests on 8, lights over 8 to 13
        // and ends on 14.
        const int first = static_cast<int>(i) * framesPerColour + 1;
        const std::string colour = colours[i];
        sequences.push_back({colour, first, 1, {}, 0, 1});
        sequences.push_back({colour + lightingSuffix, first, lightingFrames, {}, lightingMs, 1});
        sequences.push_back({colour + endSuffix, first + framesPerColour - 1, 1, {}, 0, 1});
    }
    return sequences;
}

std::unique_ptr<engine::Group> contaAnima::show(const std::string& sequence) {
    auto group = std::make_unique<engine::Group>();
    anime_ = display_.newSprite(*group, contaSheet, contaSequences(), 64, 64, colours.size() * framesPerColour);
    play(sequence);
    return group;
}

void contaAnima::acao() {
    if (!action_ || !isColour(*action_)) return;
    run(*action_ + lightingSuffix);
}

void contaAnima::normal() {
    if (!action_) return;
    if (auto colour = colourLitBy(*action_)) run(*colour);
}

void contaAnima::play(std::optional<std::string> sequence) {
    // With nothing given, the sprite keeps its picture, but acao and normal do nothing until a
    // sequence is set again.
    action_ = std::move(sequence);
    if (action_) run(*action_);
}

void contaAnima::run(const std::string& sequence) {
    action_ = sequence;
    if (engine::SpriteObject* sprite = anime_.get()) {
        sprite->setSequence(sequence);
        sprite->play();
    }
}

}  // namespace terco
