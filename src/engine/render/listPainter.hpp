#pragma once
// Puts a collected frame's items down through an SDL_Renderer, in order,
// batching consecutive fans of one texture into one SDL_RenderGeometry, and
// drawing steady modulated pictures from their modulated copies where it
// keeps them (modulatedCopies.hpp).
#include <SDL.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/display/color.hpp"
#include "engine/render/modulatedCopies.hpp"

namespace engine {

class DrawList;
struct DrawItem;

class ListPainter {
public:
    explicit ListPainter(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Modulated copies from now on, taking at most `mostBytes` together.
    void keepModulatedCopies(std::size_t mostBytes) {
        modulated_ = std::make_unique<ModulatedCopies>(renderer_, mostBytes);
    }
    // Once for every frame collected, before any of it is painted;
    // `changed`: the items that will give other pixels than before.
    void prepare(const DrawList& frame, std::vector<std::size_t>& changed) {
        changed.clear();
        if (modulated_) modulated_->prepare(frame, changed);
    }

    // What lies under every item in `area`: the background on `screen`,
    // black on the letterbox bars (when there are any).
    void paintBackground(const SDL_Rect& area, const SDL_Rect& screen, bool bars, Color background);
    // Items [from, to) of `list` that touch `clip` (all of them when null).
    void paintItems(const DrawList& list, std::size_t from, std::size_t to, const SDL_Rect* clip);

private:
    void emit(const DrawList& list, const DrawItem& item);
    static bool coversWhatLiesBeneath(const DrawItem& item);
    void copyUnblended(const DrawItem& item, const SDL_Rect* source);
    void useTexture(SDL_Texture* texture);
    void flush();

    SDL_Renderer* renderer_;
    std::unique_ptr<ModulatedCopies> modulated_;
    // Reused every frame, so drawing allocates nothing once warmed up.
    SDL_Texture* batchTexture_ = nullptr;
    std::vector<SDL_Vertex> batchVertices_;
    std::vector<int> batchIndices_;
};

}  // namespace engine
