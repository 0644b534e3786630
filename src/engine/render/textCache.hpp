#pragma once
// Text objects rendered to textures, one per line, at the pixel size they
// are drawn at, in white: the vertex colour tints them, so a colour change
// costs nothing. On SDL's software renderer, though, a tint takes its slow
// blitter, so there a text whose colour holds is rendered in that colour. Kept while drawn and while the object lives unchanged;
// texts go sooner than pictures, as they are cheap to render again and
// change often.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/render/textureSerials.hpp"

namespace engine {

class TextObject;
class TtfTextLayout;

class TextCache {
public:
    struct Line {
        SerialTexture texture;
        int width = 0, height = 0;
    };
    struct Rendered {
        std::weak_ptr<void> life;  // tells a reused address from the object
        unsigned revision = 0;
        int pixelSize = 0;
        int lastWantedPixelSize = 0;
        SDL_Color colour{255, 255, 255, 255};  // of the glyphs: white, or the text's own
        SDL_Color lastWantedColour{255, 255, 255, 255};
        std::vector<Line> lines;
        std::uint64_t lastUsed = 0;
    };
    // beforeDestroy: told of every texture just before it goes.
    TextCache(SDL_Renderer* renderer, TtfTextLayout& layout, TextureSerials& serials,
              std::function<void(SDL_Texture*)> beforeDestroy);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The one entry point: the text's lines, drawn on `frame` at pixelSize
    // in `colour` (its alpha aside). While that size animates they are
    // rendered again only when it is far off or has settled, so the lines
    // may come at another size; they come in white or in `colour`.
    const Rendered& find(const TextObject& text, int pixelSize, SDL_Color colour, std::uint64_t frame);
    void dropUnused(std::uint64_t frame);

private:
    void render(Rendered& entry, const TextObject& text, int pixelSize, SDL_Color colour);
    void destroyLines(Rendered& entry);

    SDL_Renderer* renderer_;
    TtfTextLayout& layout_;
    TextureSerials& serials_;
    std::function<void(SDL_Texture*)> beforeDestroy_;
    bool inColour_;
    std::map<const TextObject*, Rendered> texts_;
};

}  // namespace engine
