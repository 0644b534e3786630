/*
 * Keeps one entry per text object, holding a texture for each of its lines. A call to find
 * compares the object's identity and revision, then the wanted size and colour, with what the
 * entry was rendered from, and calls render only when they differ enough. The size and colour
 * wanted last time are stored so that a value asked for twice running counts as settled. Textures
 * go through destroyLines, which tells beforeDestroy first, and dropUnused clears out entries by
 * age or dead object.
 */
#include "engine/render/textCache.hpp"

#include <SDL_ttf.h>

#include <cmath>
#include <cstdlib>
#include <utility>

#include "engine/display/text.hpp"
#include "engine/display/ttfTextLayout.hpp"
#include "engine/render/quadPath.hpp"
#include "engine/render/textureFormat.hpp"

namespace engine {

namespace {

constexpr std::uint64_t keepUnusedFrames = 600;  // 10 s at 60 fps
// While a text's on-screen size animates, its glyphs are rendered again only
// when the size is this far off or has settled, not on every frame.
constexpr double sizeTolerance = 0.1;

constexpr SDL_Color white{255, 255, 255, 255};

bool sameColour(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// Compares ownership rather than locking, so it still tells two objects apart once either has
// expired.
bool sameObject(const std::weak_ptr<void>& a, const std::weak_ptr<void>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, TtfTextLayout& layout, TextureSerials& serials,
                     std::function<void(SDL_Texture*)> beforeDestroy)
    : renderer_(renderer), layout_(layout), serials_(serials), beforeDestroy_(std::move(beforeDestroy)),
      inColour_(isSoftwareRenderer(renderer)) {}

TextCache::~TextCache() {
    for (auto& [object, entry] : texts_) destroyLines(entry);
}

void TextCache::destroyLines(Rendered& entry) {
    for (Line& line : entry.lines) {
        if (!line.texture) continue;
        if (beforeDestroy_) beforeDestroy_(line.texture.texture);
        SDL_DestroyTexture(line.texture.texture);
    }
    entry.lines.clear();
}

const TextCache::Rendered& TextCache::find(const TextObject& text, int pixelSize, SDL_Color colour,
                                           std::uint64_t frame) {
    auto [found, fresh] = texts_.try_emplace(&text);
    Rendered& entry = found->second;
    const bool current = !fresh && sameObject(entry.life, text.lifeToken()) && entry.revision == text.revision();
    // With every colour made white here, the colour tests below find no difference and only size
    // can cause a new rendering.
    if (!inColour_) colour = white;
    if (!current) {
        entry.life = text.lifeToken();
        entry.revision = text.revision();
        render(entry, text, pixelSize, colour);
    } else {
        int size = entry.pixelSize;
        if (pixelSize != entry.pixelSize) {
            // Glyphs at 20 asked for at 22 stay, as 2 is not above 2.2; asked for at 23 they are
            // rendered again, as 3 is above 2.3.
            const bool farOff = std::abs(pixelSize - entry.pixelSize) > sizeTolerance * pixelSize;
            const bool settled = pixelSize == entry.lastWantedPixelSize;
            if (farOff || settled) size = pixelSize;
        }
        // A colour that moves is tinted from white; once it holds, the
        // glyphs are rendered in it.
        SDL_Color glyphs = entry.colour;
        // Red glyphs asked for in blue are first rendered white, as the last wanted colour was
        // red; if the next call wants blue too, they are rendered blue.
        if (!sameColour(colour, entry.colour)) glyphs = sameColour(colour, entry.lastWantedColour) ? colour : white;
        if (size != entry.pixelSize || !sameColour(glyphs, entry.colour)) render(entry, text, size, glyphs);
    }
    // Stored only after the tests above, which need the previous call's values.
    entry.lastWantedPixelSize = pixelSize;
    entry.lastWantedColour = colour;
    entry.lastUsed = frame;
    return entry;
}

void TextCache::render(Rendered& entry, const TextObject& text, int pixelSize, SDL_Color colour) {
    destroyLines(entry);
    entry.pixelSize = pixelSize;
    entry.colour = SDL_Color{colour.r, colour.g, colour.b, 255};
    TTF_Font* font = layout_.font(text.font(), pixelSize);
    if (!font) return;  // no font file at all: the layout was estimated, nothing to draw
    for (const TextLine& line : text.lines().lines) {
        Line drawn;
        if (!line.text.empty())
            if (SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, line.text.c_str(), entry.colour)) {
                drawn.texture = serials_.name(textureFromSurface(renderer_, glyphs));
                drawn.width = glyphs->w;
                drawn.height = glyphs->h;
                SDL_FreeSurface(glyphs);
                if (SDL_Texture* made = drawn.texture.texture) {
                    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
                    SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
                }
            }
        // Blank lines and lines that failed to render are added too, without a texture, so that
        // indices match the layout's lines.
        entry.lines.push_back(drawn);
    }
}

void TextCache::dropUnused(std::uint64_t frame) {
    for (auto it = texts_.begin(); it != texts_.end();) {
        Rendered& entry = it->second;
        // A text last used on frame 100 is kept through frame 700 and dropped on 701.
        if (entry.life.expired() || entry.lastUsed + keepUnusedFrames < frame) {
            destroyLines(entry);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
