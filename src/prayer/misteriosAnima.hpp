#pragma once
// The mystery display beside the chain: the cover of the set being prayed,
// with its name and weekdays, or the picture of the current mystery.
#include <memory>
#include <string>
#include <vector>

#include "engine/display/display.hpp"
#include "shell/idiomaTerco.hpp"

namespace terco {

inline constexpr const char* misteriosSheet = "assets/misterios.png";

// One single-frame sequence per set s (1..4) and position n (0..5), named
// "misterio<s><n>", showing sheet frame 6 (s - 1) + n + 1.
std::vector<engine::SpriteSequence> misteriosSequences();

// The weekdays of a set in the current language: "SEG, SÁB" for set 1.
std::string weekdaysOfSet(const idiomaTerco& idioma, int set);

class misteriosAnima {
public:
    misteriosAnima(engine::Display& display, const idiomaTerco& idioma) : display_(display), idioma_(idioma) {}

    // The cover of `set` with its name and weekdays, centred on the group's
    // origin, for the caller to place and insert.
    std::unique_ptr<engine::Group> show(int set);
    // Shows mystery `position` (1..5) of `set`, or its cover (0) with the
    // set's name and weekdays. Values out of range change nothing.
    void play(int set, int position);

    int id() const { return id_; }
    int idMisterio() const { return idMisterio_; }
    engine::SpriteObject* anime() const { return anime_.get(); }
    engine::TextObject* tercoMisterio() const { return tercoMisterio_.get(); }
    engine::TextObject* tercoDia() const { return tercoDia_.get(); }

private:
    void writeTexts(int set);

    engine::Display& display_;
    const idiomaTerco& idioma_;
    int id_ = 1, idMisterio_ = 0;
    engine::Ref<engine::SpriteObject> anime_;
    engine::Ref<engine::TextObject> tercoMisterio_, tercoDia_;
};

}  // namespace terco
