#pragma once
// One bead of the chain: a sprite on the bead sheet that rests, lights up
// when its prayer is reached, can be darkened again and shows an end frame
// when the chain falls apart. `action` remembers the sequence last set here
// and decides what lighting and darkening do.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/display.hpp"

namespace terco {

inline constexpr const char* contaSheet = "assets/contas.png";

// The fifteen sequences of the bead sheet: per colour its rest frame, its
// lighting run (800 ms, stopping lit) and its end frame.
std::vector<engine::SpriteSequence> contaSequences();

class contaAnima {
public:
    explicit contaAnima(engine::Display& display) : display_(display) {}

    // Builds the sprite showing `sequence` (a colour name at rest) and
    // returns the group holding it, for the caller to place and insert.
    std::unique_ptr<engine::Group> show(const std::string& sequence);
    // Lights a bead at rest; anything else is left as it is.
    void acao();
    // Darkens a lit bead; anything else is left as it is.
    void normal();
    // Records `sequence` and, when one is given, plays it (end frames, the
    // set indicator's lighting).
    void play(std::optional<std::string> sequence);

    const std::optional<std::string>& action() const { return action_; }
    engine::SpriteObject* anime() const { return anime_.get(); }

private:
    void run(const std::string& sequence);

    engine::Display& display_;
    engine::Ref<engine::SpriteObject> anime_;
    std::optional<std::string> action_;
};

}  // namespace terco
