/*
 * Copies a texture at its own size into a temporary target texture, reads that back as packed
 * 32-bit rows and keeps them in a map keyed by the texture. Later calls to find return the kept
 * pixels and refresh lastUsed, which dropUnusedSince compares to decide what goes. A failed
 * attempt leaves an entry without pixels, which find answers with null.
 */
#include "engine/render/sourcePixels.hpp"

#include "engine/render/plainSource.hpp"

namespace engine {

namespace {

// Larger pictures are left to SDL's triangles rather than held twice.
constexpr long long largestPixels = 1024 * 1024;

}  // namespace

const SourcePixels::Pixels* SourcePixels::find(SDL_Texture* texture, std::uint64_t frame) {
    if (!texture) return nullptr;
    auto found = pixels_.find(texture);
    if (found != pixels_.end()) {
        found->second.lastUsed = frame;
        return found->second.argb.empty() ? nullptr : &found->second;
    }
    Pixels& pixels = pixels_[texture];
    pixels.lastUsed = frame;
    int w = 0, h = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0 || w <= 0 || h <= 0 ||
        static_cast<long long>(w) * h > largestPixels)
        return nullptr;  // kept empty: not tried again
    SDL_Texture* copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!copy) return nullptr;
    std::vector<Uint32> argb(static_cast<std::size_t>(w) * h);
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    bool read = SDL_SetRenderTarget(renderer_, copy) == 0;
    if (read) {
        PlainSource plain(texture);
        read = SDL_RenderCopy(renderer_, texture, nullptr, nullptr) == 0 &&
               SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, argb.data(), w * 4) == 0;
    }
    // Put back whether or not the read worked, and before the copy is destroyed, so that later
    // drawing lands where the caller had it.
    SDL_SetRenderTarget(renderer_, target);
    SDL_DestroyTexture(copy);
    if (!read) return nullptr;
    pixels.argb = std::move(argb);
    pixels.w = w;
    pixels.h = h;
    return &pixels;
}

// An entry last used exactly on oldestKept stays. Failed entries go by the same rule, after which
// find tries their texture again.
void SourcePixels::dropUnusedSince(std::uint64_t oldestKept) {
    for (auto it = pixels_.begin(); it != pixels_.end();)
        it = it->second.lastUsed < oldestKept ? pixels_.erase(it) : std::next(it);
}

std::size_t SourcePixels::bytes() const {
    std::size_t total = 0;
    for (const auto& [texture, pixels] : pixels_) total += pixels.argb.size() * 4;
    return total;
}

}  // namespace engine
