/*
 * Keeps ready-stretched copies of textures, grouped by source texture and told apart by their
 * Look. find returns a matching copy and marks it used, or makes one through make and stretched
 * when the same look was wanted just before. The frame numbers stored on copies and entries decide
 * which copy add replaces and what dropUnusedSince frees. The copies belong to this class, and
 * callers get only a handle to them.
 */
#include "engine/render/scaledCopies.hpp"

#include <algorithm>

#include "engine/render/plainSource.hpp"
#include "engine/render/textureSerials.hpp"

namespace engine {

namespace {

// Sheets show several frames; a few looks each is plenty, the oldest goes.
constexpr std::size_t copiesPerTexture = 8;

}  // namespace

bool ScaledCopies::Look::operator==(const Look& other) const {
    return area.x == other.area.x && area.y == other.area.y && area.w == other.area.w && area.h == other.area.h &&
           width == other.width && height == other.height && flip == other.flip;
}

// The SDL renderer must still exist here, since destroying it frees its textures as well.
ScaledCopies::~ScaledCopies() {
    for (auto& [source, entry] : entries_)
        for (Copy& copy : entry.copies) destroy(copy.texture.texture);
}

void ScaledCopies::destroy(SDL_Texture* copy) { SDL_DestroyTexture(copy); }

SerialTexture ScaledCopies::find(SDL_Texture* source, const Look& look, std::uint64_t frame) {
    if (!source || look.width <= 0 || look.height <= 0 || look.area.w <= 0 || look.area.h <= 0) return {};
    Entry& entry = entries_[source];
    for (Copy& copy : entry.copies)
        if (copy.look == look) {
            copy.lastUsed = frame;
            return copy.texture;
        }
    // A look wanted on frame 10 passes on frame 11 (10 + 1 >= 11) but not on frame 12. A new entry
    // cannot match by accident: its `wanted` has zero sizes, which the check at the top turns
    // away.
    const bool askedBefore = entry.wanted == look && entry.wantedFrame + 1 >= frame;
    entry.wanted = look;
    entry.wantedFrame = frame;
    if (!askedBefore) return {};
    const SerialTexture made = serials_.name(make(source, look));
    if (made) add(entry, look, made, frame);
    return made;
}

void ScaledCopies::add(Entry& entry, const Look& look, SerialTexture texture, std::uint64_t frame) {
    if (entry.copies.size() >= copiesPerTexture) {
        auto oldest = std::min_element(entry.copies.begin(), entry.copies.end(),
                                       [](const Copy& a, const Copy& b) { return a.lastUsed < b.lastUsed; });
        // A copy this frame already uses stays until the frame is drawn.
        if (oldest->lastUsed < frame) {
            destroy(oldest->texture.texture);
            entry.copies.erase(oldest);
        }
    }
    entry.copies.push_back(Copy{look, texture, frame});
}

// Stretched by SDL itself, so the copy holds exactly the scratch pixels SDL
// would blend on every frame; mirrored afterwards, pixel for pixel.
SDL_Texture* ScaledCopies::make(SDL_Texture* source, const Look& look) {
    SDL_Texture* copy = stretched(source, &look.area, look.width, look.height, SDL_FLIP_NONE);
    if (copy && look.flip != SDL_FLIP_NONE) {
        // The first copy holds just the wanted area at its final size, so all of it is taken and
        // only the flip is left to do.
        SDL_Texture* mirrored = stretched(copy, nullptr, look.width, look.height, look.flip);
        SDL_DestroyTexture(copy);
        copy = mirrored;
    }
    if (copy) SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    return copy;
}

SDL_Texture* ScaledCopies::stretched(SDL_Texture* source, const SDL_Rect* area, int width, int height,
                                     SDL_RendererFlip flip) {
    SDL_Texture* copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!copy) return nullptr;
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    // When the target cannot be set, `drawn` stops the copy below from landing on whatever target
    // is current.
    bool drawn = SDL_SetRenderTarget(renderer_, copy) == 0;
    {
        PlainSource plain(source);
        drawn = drawn && (flip == SDL_FLIP_NONE ? SDL_RenderCopy(renderer_, source, area, nullptr)
                                                : SDL_RenderCopyEx(renderer_, source, area, nullptr, 0, nullptr, flip)) == 0;
    }
    // Put back after a failure too, or the caller's later drawing would go into the copy.
    SDL_SetRenderTarget(renderer_, target);
    if (drawn) return copy;
    SDL_DestroyTexture(copy);
    return nullptr;
}

// Entries are keyed by address, and SDL may give a later texture the same one; a stale entry would
// then show the old picture.
void ScaledCopies::forget(SDL_Texture* source) {
    auto found = entries_.find(source);
    if (found == entries_.end()) return;
    for (Copy& copy : found->second.copies) destroy(copy.texture.texture);
    entries_.erase(found);
}

void ScaledCopies::dropUnusedSince(std::uint64_t oldestKept) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        auto& copies = it->second.copies;
        for (auto copy = copies.begin(); copy != copies.end();) {
            if (copy->lastUsed < oldestKept) {
                destroy(copy->texture.texture);
                copy = copies.erase(copy);
            } else {
                ++copy;
            }
        }
        // An entry without copies stays while its look was wanted recently, so that the next
        // request can still count as the second.
        if (copies.empty() && it->second.wantedFrame < oldestKept)
            it = entries_.erase(it);
        else
            ++it;
    }
}

}  // namespace engine
