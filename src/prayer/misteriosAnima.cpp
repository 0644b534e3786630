/*
 * Shows one picture of a 24-frame sheet at a time by switching a sprite between named single-frame
 * sequences, with two texts laid over the covers. The sequences are built and looked up through
 * the same name function, so the two sides cannot drift apart. Building the group creates the
 * sprite and texts first, then goes through play, which also handles each later change.
 */
#include "prayer/misteriosAnima.hpp"

namespace terco {

namespace {

constexpr int sets = 4;
constexpr int picturesPerSet = 6;  // the cover, then the five mysteries
constexpr double pictureSize = 264;

bool validSet(int set) { return set >= 1 && set <= sets; }
bool validPosition(int position) { return position >= 0 && position < picturesPerSet; }

// Set 2, position 3 gives "misterio23". With both numbers a single digit, no two pairs share a
// name.
std::string sequenceName(int set, int position) {
    return "misterio" + std::to_string(set) + std::to_string(position);
}

engine::TextObject* addText(engine::Display& display, engine::Group& group, double size, double y) {
    engine::TextOptions options;
    options.font = "systemBold";
    options.fontSize = size;
    options.width = pictureSize;
    options.align = engine::TextAlign::center;
    options.color = {0, 0, 0, 1};
    engine::TextObject* text = display.newText(group, options);
    text->x = 0;
    text->y = y;
    return text;
}

}  // namespace

std::vector<engine::SpriteSequence> misteriosSequences() {
    std::vector<engine::SpriteSequence> sequences;
    // Set 3, position 2 takes frame 6 * 2 + 2 + 1 = 15; the last pair, set 4 and position 5, takes
    // 24, the frame count given to the sprite.
    for (int set = 1; set <= sets; ++set)
        for (int position = 0; position < picturesPerSet; ++position)
            sequences.push_back({sequenceName(set, position), picturesPerSet * (set - 1) + position + 1, 1, {}, 0, 1});
    return sequences;
}

std::string weekdaysOfSet(const idiomaTerco& idioma, int set) {
    switch (set) {
        case 1: return idioma.text("D2") + ", " + idioma.text("D7");
        case 2: return idioma.text("D3") + ", " + idioma.text("D6");
        case 3: return idioma.text("D4") + ", " + idioma.text("D1");
        default: return idioma.text("D5");
    }
}

std::unique_ptr<engine::Group> misteriosAnima::show(int set) {
    auto group = std::make_unique<engine::Group>();
    anime_ = display_.newSprite(*group, misteriosSheet, misteriosSequences(), static_cast<int>(pictureSize),
                                static_cast<int>(pictureSize), sets * picturesPerSet);
    tercoMisterio_ = addText(display_, *group, 45, -10);
    tercoDia_ = addText(display_, *group, 25, 80);
    // Must follow the creation of the sprite and texts, which play fills in. An invalid set falls
    // back to 1, since play would ignore it and leave both texts unwritten.
    play(validSet(set) ? set : 1, 0);
    return group;
}

void misteriosAnima::play(int set, int position) {
    if (!validSet(set) || !validPosition(position)) return;
    id_ = set;
    idMisterio_ = position;
    if (engine::SpriteObject* sprite = anime_.get()) {
        sprite->setSequence(sequenceName(set, position));
        sprite->play();
    }
    const bool cover = position == 0;
    // A mystery only hides the texts; their words are looked up again, in the language then
    // current, at the next cover.
    if (cover) writeTexts(set);
    if (engine::TextObject* name = tercoMisterio_.get()) name->isVisible = cover;
    if (engine::TextObject* days = tercoDia_.get()) days->isVisible = cover;
}

// The cover names the set it shows, also when a later play changes the set.
void misteriosAnima::writeTexts(int set) {
    // Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) about
    // "M" + std::to_string(set), inside libstdc++'s insert.
    std::string key = "M";
    key += std::to_string(set);
    if (engine::TextObject* name = tercoMisterio_.get()) name->setText(idioma_.text(key));
    if (engine::TextObject* days = tercoDia_.get()) days->setText(weekdaysOfSet(idioma_, set));
}

}  // namespace terco
