/*
 * Bakes a picture's colour and alpha modulation into a texture of its own, so that it can later be
 * blended unmodulated. Preparing a frame compares its modulated looks with those of the frame
 * before, makes copies for the repeated ones and destroys copies long unshown. Finding a copy
 * afterwards uses the same test and the same key, so both sides agree on which item a copy belongs
 * to. The running byte total limits what may be made.
 */
#include "engine/render/modulatedCopies.hpp"

#include <algorithm>

#include "engine/render/drawList.hpp"
#include "engine/render/textureFormat.hpp"

namespace engine {

namespace {

// A copy not shown for this many frames goes: the look has passed.
constexpr std::uint64_t keepUnshownFrames = 30;

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

}  // namespace

bool ModulatedCopies::Look::operator==(const Look& other) const {
    return serial == other.serial && sameRect(area, other.area) && mod.r == other.mod.r && mod.g == other.mod.g &&
           mod.b == other.mod.b && mod.a == other.mod.a;
}

ModulatedCopies::~ModulatedCopies() {
    for (Copy& copy : copies_) SDL_DestroyTexture(copy.texture);
}

// Copies SDL blends 1:1 with a modulation; fully transparent ones draw nothing.
bool ModulatedCopies::wanted(const DrawItem& item) {
    const SDL_Color m = item.mod;
    // The bitwise and is 255 only when all three channels are: 255, 255, 254 gives 254, which
    // counts as modulated.
    return item.op == DrawItem::Op::copy && item.texture && item.plainCopy() && m.a > 0 &&
           ((m.r & m.g & m.b) != 255 || m.a != 255);
}

ModulatedCopies::Look ModulatedCopies::lookOf(const DrawItem& item) {
    // Any source without a width becomes the same empty rectangle, so that looks of the whole
    // texture compare equal.
    return Look{item.textureSerial, item.source.w > 0 ? item.source : SDL_Rect{}, item.mod};
}

void ModulatedCopies::prepare(const DrawList& frame, std::vector<std::size_t>& fresh) {
    ++frame_;
    asked_.clear();
    fresh.clear();
    for (std::size_t i = 0; i < frame.size(); ++i) {
        const DrawItem& item = frame.items()[i];
        if (!wanted(item)) continue;
        const Look look = lookOf(item);
        auto found = std::find_if(copies_.begin(), copies_.end(), [&](const Copy& c) { return c.look == look; });
        if (found != copies_.end()) {
            found->lastShown = frame_;
        } else if (std::find(askedBefore_.begin(), askedBefore_.end(), look) != askedBefore_.end()) {
            // The look was asked for in the last frame too. If making the copy fails, the look
            // still goes into this frame's list, so the next frame that shows it tries again.
            std::size_t bytes = 0;
            if (SDL_Texture* texture = make(item, bytes)) {
                copies_.push_back(Copy{look, texture, bytes, frame_});
                bytes_ += bytes;
                fresh.push_back(i);
            }
        }
        asked_.push_back(look);
    }
    // This runs after the making, so copies dropped here still counted against the limit for this
    // frame's new ones. A copy last shown in frame 10 stays through frame 40 and goes in frame 41.
    for (auto it = copies_.begin(); it != copies_.end();) {
        if (it->lastShown + keepUnshownFrames < frame_) {
            bytes_ -= it->bytes;
            SDL_DestroyTexture(it->texture);
            it = copies_.erase(it);
        } else {
            ++it;
        }
    }
    askedBefore_.swap(asked_);
}

SDL_Texture* ModulatedCopies::find(const DrawItem& item) const {
    if (copies_.empty() || !wanted(item)) return nullptr;
    const Look look = lookOf(item);
    for (const Copy& copy : copies_)
        if (copy.look == look) return copy.texture;
    return nullptr;
}

// SDL applies the modulation itself, as it would while blending, into a
// texture in the window's colour order (textureFormat.hpp).
SDL_Texture* ModulatedCopies::make(const DrawItem& item, std::size_t& bytes) const {
    int w = item.source.w, h = item.source.h;
    if (item.source.w <= 0 && SDL_QueryTexture(item.texture, nullptr, nullptr, &w, &h) != 0) return nullptr;
    // Four bytes a pixel: a 100 x 50 picture counts as 20000.
    bytes = static_cast<std::size_t>(w) * h * 4;
    if (w <= 0 || h <= 0 || bytes_ + bytes > mostBytes_) return nullptr;
    Uint32 format = blendingFormatFor(outputFormat(renderer_));
    if (format == SDL_PIXELFORMAT_UNKNOWN) format = SDL_PIXELFORMAT_ARGB8888;
    SDL_Texture* copy = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!copy) return nullptr;
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    bool drawn = SDL_SetRenderTarget(renderer_, copy) == 0;
    if (drawn) {
        // The texture's own blend mode and modulation are read first and put back after the copy,
        // since other draws use the same texture.
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        Uint8 r = 255, g = 255, b = 255, a = 255;
        SDL_GetTextureBlendMode(item.texture, &blend);
        SDL_GetTextureColorMod(item.texture, &r, &g, &b);
        SDL_GetTextureAlphaMod(item.texture, &a);
        // Unblended, the modulated colour and alpha replace whatever the new texture holds instead
        // of mixing with it.
        SDL_SetTextureBlendMode(item.texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(item.texture, item.mod.r, item.mod.g, item.mod.b);
        SDL_SetTextureAlphaMod(item.texture, item.mod.a);
        drawn = SDL_RenderCopy(renderer_, item.texture, item.source.w > 0 ? &item.source : nullptr, nullptr) == 0;
        SDL_SetTextureBlendMode(item.texture, blend);
        SDL_SetTextureColorMod(item.texture, r, g, b);
        SDL_SetTextureAlphaMod(item.texture, a);
    }
    // The former target comes back on failure too, before the copy is destroyed, so later drawing
    // does not land in it.
    SDL_SetRenderTarget(renderer_, target);
    if (!drawn) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    return copy;
}

}  // namespace engine
