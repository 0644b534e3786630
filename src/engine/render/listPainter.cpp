#include "engine/render/listPainter.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/drawList.hpp"

namespace engine {

namespace {

Uint8 channel(double fraction) {
    if (!(fraction > 0)) return 0;
    return static_cast<Uint8>(std::lround(std::min(fraction, 1.0) * 255));
}

bool overlaps(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

void ListPainter::paintBackground(const SDL_Rect& area, const SDL_Rect& screen, bool bars, Color background) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_Rect onScreen;
    if (bars) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderFillRect(renderer_, &area);
    }
    if (!SDL_IntersectRect(&area, &screen, &onScreen)) return;
    SDL_SetRenderDrawColor(renderer_, channel(background.r), channel(background.g), channel(background.b), 255);
    SDL_RenderFillRect(renderer_, &onScreen);
}

void ListPainter::paintItems(const DrawList& list, std::size_t from, std::size_t to, const SDL_Rect* clip) {
    batchTexture_ = nullptr;
    const std::vector<DrawItem>& items = list.items();
    for (std::size_t i = from; i < to && i < items.size(); ++i)
        if (!clip || overlaps(items[i].bounds, *clip)) emit(list, items[i]);
    flush();
}

void ListPainter::emit(const DrawList& list, const DrawItem& item) {
    if (item.op == DrawItem::Op::copy) {
        flush();
        if (SDL_Texture* modulated = modulated_ ? modulated_->find(item) : nullptr) {
            SDL_RenderCopyF(renderer_, modulated, nullptr, &item.dest);
            return;
        }
        SDL_SetTextureColorMod(item.texture, item.mod.r, item.mod.g, item.mod.b);
        SDL_SetTextureAlphaMod(item.texture, item.mod.a);
        const SDL_Rect* source = item.source.w > 0 ? &item.source : nullptr;
        // SDL's plain copy blends just the pixels the clip leaves. Its
        // turning copy would first copy the whole picture, on every
        // rectangle; but it stretches the whole before it clips, which a
        // stretched copy needs, and it mirrors.
        if (!item.plainCopy())
            SDL_RenderCopyExF(renderer_, item.texture, source, &item.dest, 0, nullptr, item.flip);
        else if (coversWhatLiesBeneath(item))
            copyUnblended(item, source);
        else
            SDL_RenderCopyF(renderer_, item.texture, source, &item.dest);
        // The picture may be drawn as triangles too, which its modulation
        // would tint.
        SDL_SetTextureColorMod(item.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(item.texture, 255);
        return;
    }
    useTexture(item.texture);
    const int first = static_cast<int>(batchVertices_.size());
    const SDL_Vertex* vertices = list.vertices(item);
    batchVertices_.insert(batchVertices_.end(), vertices, vertices + item.vertexCount);
    for (int i = 1; i + 1 < static_cast<int>(item.vertexCount); ++i) {
        batchIndices_.push_back(first);
        batchIndices_.push_back(first + i);
        batchIndices_.push_back(first + i + 1);
    }
}

// A picture without an alpha channel, not faded, hides all beneath it.
bool ListPainter::coversWhatLiesBeneath(const DrawItem& item) {
    Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
    return item.mod.a == 255 && SDL_QueryTexture(item.texture, &format, nullptr, nullptr, nullptr) == 0 &&
           !SDL_ISPIXELFORMAT_ALPHA(format) && !SDL_ISPIXELFORMAT_INDEXED(format);
}

// SDL's software renderer blends a picture without alpha, opaque as it is,
// with its slow per-pixel loop; copied unblended it is the same pixels.
void ListPainter::copyUnblended(const DrawItem& item, const SDL_Rect* source) {
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(item.texture, &blend);
    SDL_SetTextureBlendMode(item.texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopyF(renderer_, item.texture, source, &item.dest);
    SDL_SetTextureBlendMode(item.texture, blend);
}

void ListPainter::useTexture(SDL_Texture* texture) {
    if (texture == batchTexture_) return;
    flush();
    batchTexture_ = texture;
}

void ListPainter::flush() {
    if (!batchIndices_.empty())
        SDL_RenderGeometry(renderer_, batchTexture_, batchVertices_.data(), static_cast<int>(batchVertices_.size()),
                           batchIndices_.data(), static_cast<int>(batchIndices_.size()));
    batchVertices_.clear();
    batchIndices_.clear();
}

}  // namespace engine
