#include "engine/render/partialRedraw.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/frameChanges.hpp"
#include "engine/render/textureFormat.hpp"

namespace engine {

namespace {

bool sameColour(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// The snapshot is rebuilt when the bottom items it holds changed and the
// new run has held still over this many drawn frames, and grown when a
// longer run has held still over the longer span (5 s: growing it costs a
// whole frame, and the prayer text that would join it moves every few
// seconds).
constexpr std::size_t steadyFrames = 2;
constexpr std::size_t longSteadyFrames = 300;

}  // namespace

PartialRedraw::~PartialRedraw() {
    if (snapshot_) SDL_DestroyTexture(snapshot_);
}

void PartialRedraw::setViewport(const Viewport& viewport) {
    viewport_ = viewport;
    redrawAll_ = true;
    dropSnapshot();
}

void PartialRedraw::dropSnapshot() {
    snapshotItems_ = 0;
    held_.clear();
    heldBounds_.clear();
}

SDL_Rect PartialRedraw::screenPixels() const {
    const int x = static_cast<int>(std::lround(viewport_.barX()));
    const int y = static_cast<int>(std::lround(viewport_.barY()));
    return SDL_Rect{x, y, viewport_.pixelWidth() - 2 * x, viewport_.pixelHeight() - 2 * y};
}

bool PartialRedraw::draw(DrawList& frame, Color background) {
    painter_.prepare(frame, repainted_);
    int outputW = 0, outputH = 0;
    SDL_GetRendererOutputSize(renderer_, &outputW, &outputH);
    dirty_.reset(outputW, outputH);
    FrameChanges changes;
    if (redrawAll_ || !enabled_ || !sameColour(background, drawnBackground_)) {
        dirty_.addWhole();
        changes.any = true;
    } else {
        changes = findChanges(frame, drawn_, dirty_);
    }
    // Items the painter now draws otherwise changed though the list did not:
    // drawn again, in the window and in the snapshot.
    for (std::size_t index : repainted_) {
        dirty_.add(frame.items()[index].bounds);
        changes.any = true;
        if (index < snapshotItems_) dropSnapshot();
    }
    report_ = Report{};
    if (changes.any) {
        std::vector<SDL_Rect> rects;
        bool fromSnapshot = false;
        if (keepsPixels_ && enabled_) {
            stillness_.count(frame, drawn_);
            for (std::size_t index : repainted_) stillness_.restart(index);
            fromSnapshot = updateSnapshot(frame, changes.unchangedPrefix, background, outputW, outputH);
            fromSnapshot = fromSnapshot && updateHeld(frame, background);
            rects = dirty_.rectangles(frame);
            if (rects.size() == 1 && rects[0].w == outputW && rects[0].h == outputH) rects.clear();
        }
        // Frames drawn without the snapshot do not check its held items.
        if (!fromSnapshot && !held_.empty()) dropSnapshot();
        if (rects.empty()) rects.push_back(SDL_Rect{0, 0, outputW, outputH});
        paint(frame, rects, background, fromSnapshot);
        changed_.clear();
        for (const SDL_Rect& rect : rects) changed_.push_back(PixelRect{rect.x, rect.y, rect.w, rect.h});
    }
    redrawAll_ = false;
    drawnBackground_ = background;
    drewAny_ = true;
    frame.swap(drawn_);
    return changes.any;
}

bool PartialRedraw::repaintLast() {
    if (!drewAny_) return false;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return false;
    paint(drawn_, {SDL_Rect{0, 0, w, h}}, drawnBackground_, false);
    return true;
}

void PartialRedraw::paint(const DrawList& frame, const std::vector<SDL_Rect>& rects, Color background,
                          bool fromSnapshot) {
    const std::size_t from = fromSnapshot ? snapshotItems_ : 0;
    const SDL_Rect screen = screenPixels();
    for (const SDL_Rect& rect : rects) {
        SDL_RenderSetClipRect(renderer_, &rect);
        if (fromSnapshot)
            SDL_RenderCopy(renderer_, snapshot_, &rect, &rect);
        else
            painter_.paintBackground(rect, screen, viewport_.hasBars(), background);
        report_.pixels += static_cast<long long>(rect.w) * rect.h;
        // Nothing of the scene is drawn on the bars.
        SDL_Rect onScreen;
        if (!SDL_IntersectRect(&rect, &screen, &onScreen)) continue;
        SDL_RenderSetClipRect(renderer_, &onScreen);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        if (fromSnapshot)
            paintUnheld(frame, from, onScreen);
        else
            painter_.paintItems(frame, from, frame.size(), &onScreen);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    report_.rectangles = rects.size();
    report_.snapshotItems = from + (fromSnapshot ? held_.size() : 0);
}

void PartialRedraw::paintUnheld(const DrawList& frame, std::size_t from, const SDL_Rect& clip) {
    for (std::size_t held : held_) {
        painter_.paintItems(frame, from, held, &clip);
        from = held + 1;
    }
    painter_.paintItems(frame, from, frame.size(), &clip);
}

namespace {

bool overlaps(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

// Items join the snapshot once they held still, and leave it when they
// change or something drawn anew beneath them comes over them; only where
// they lie is the snapshot drawn again.
bool PartialRedraw::updateHeld(const DrawList& frame, Color background) {
    stillness_.choose(frame, snapshotItems_, wantedHeld_);
    if (wantedHeld_ == held_) return true;
    patch_.clear();
    std::size_t next = 0;
    for (std::size_t i = 0; i < held_.size(); ++i) {
        while (next < wantedHeld_.size() && wantedHeld_[next] < held_[i]) ++next;
        if (next == wantedHeld_.size() || wantedHeld_[next] != held_[i]) patch_.push_back(heldBounds_[i]);
    }
    for (std::size_t index : wantedHeld_)
        if (!std::binary_search(held_.begin(), held_.end(), index)) patch_.push_back(frame.items()[index].bounds);
    held_ = wantedHeld_;
    heldBounds_.clear();
    for (std::size_t index : held_) heldBounds_.push_back(frame.items()[index].bounds);
    return repaintSnapshot(frame, patch_, background);
}

bool PartialRedraw::repaintSnapshot(const DrawList& frame, std::vector<SDL_Rect>& rects, Color background) {
    // An item that would give other pixels drawn clipped is drawn whole.
    const std::vector<DrawItem>& items = frame.items();
    for (bool grown = true; grown;) {
        grown = false;
        for (SDL_Rect& rect : rects)
            for (std::size_t i = 0; i < snapshotItems_; ++i)
                if (items[i].needsWholeDraw && overlaps(items[i].bounds, rect)) {
                    SDL_Rect both;
                    SDL_UnionRect(&rect, &items[i].bounds, &both);
                    grown = grown || both.x != rect.x || both.y != rect.y || both.w != rect.w || both.h != rect.h;
                    rect = both;
                }
    }
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, snapshot_) != 0) {
        dropSnapshot();
        return false;
    }
    const SDL_Rect screen = screenPixels();
    for (const SDL_Rect& rect : rects) {
        if (rect.w <= 0 || rect.h <= 0) continue;  // an empty clip would be none
        SDL_RenderSetClipRect(renderer_, &rect);
        painter_.paintBackground(rect, screen, viewport_.hasBars(), background);
        SDL_Rect onScreen;
        if (!SDL_IntersectRect(&rect, &screen, &onScreen)) continue;
        SDL_RenderSetClipRect(renderer_, &onScreen);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        painter_.paintItems(frame, 0, snapshotItems_, &onScreen);
        for (std::size_t held : held_) painter_.paintItems(frame, held, held + 1, &onScreen);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderTarget(renderer_, target);
    return true;
}

// The bottom of the frame that stopped changing is drawn once into the
// snapshot; from then on a changed rectangle starts as a plain copy of it.
// True when the snapshot holds the bottom of this frame.
bool PartialRedraw::updateSnapshot(const DrawList& frame, std::size_t unchangedPrefix, Color background, int outputW,
                                   int outputH) {
    recentPrefixes_.push_back(unchangedPrefix);
    if (recentPrefixes_.size() > longSteadyFrames) recentPrefixes_.pop_front();
    auto steadyOver = [this](std::size_t frames) -> std::size_t {
        if (recentPrefixes_.size() < frames) return 0;
        return *std::min_element(recentPrefixes_.end() - static_cast<std::ptrdiff_t>(frames), recentPrefixes_.end());
    };
    std::size_t wanted = 0;
    if (!snapshotHolds(frame, background))
        wanted = steadyOver(steadyFrames);
    else if (steadyOver(longSteadyFrames) > snapshotItems_)
        wanted = steadyOver(longSteadyFrames);
    else
        return true;
    dropSnapshot();
    if (wanted == 0) return false;

    int snapshotW = 0, snapshotH = 0;
    if (snapshot_ && (SDL_QueryTexture(snapshot_, nullptr, nullptr, &snapshotW, &snapshotH) != 0 ||
                      snapshotW != outputW || snapshotH != outputH)) {
        SDL_DestroyTexture(snapshot_);
        snapshot_ = nullptr;
    }
    if (!snapshot_) {
        // In the window's own format, so that it blends and copies exactly
        // as the frame itself does.
        snapshot_ = SDL_CreateTexture(renderer_, outputFormat(renderer_), SDL_TEXTUREACCESS_TARGET, outputW, outputH);
        if (!snapshot_) return false;
        SDL_SetTextureBlendMode(snapshot_, SDL_BLENDMODE_NONE);
    }
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, snapshot_) != 0) return false;
    const SDL_Rect whole{0, 0, outputW, outputH}, screen = screenPixels();
    SDL_RenderSetClipRect(renderer_, nullptr);
    painter_.paintBackground(whole, screen, viewport_.hasBars(), background);
    SDL_RenderSetClipRect(renderer_, &screen);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    painter_.paintItems(frame, 0, wanted, &screen);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderTarget(renderer_, target);
    snapshotList_.assignPrefix(frame, wanted);
    snapshotItems_ = wanted;
    snapshotBackground_ = background;
    return true;
}

bool PartialRedraw::snapshotHolds(const DrawList& frame, Color background) const {
    if (!snapshot_ || snapshotItems_ == 0 || snapshotItems_ > frame.size()) return false;
    if (!sameColour(background, snapshotBackground_)) return false;
    for (std::size_t i = 0; i < snapshotItems_; ++i)
        if (!frame.same(i, snapshotList_, i)) return false;
    return true;
}

}  // namespace engine
