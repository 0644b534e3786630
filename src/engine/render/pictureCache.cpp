#include "engine/render/pictureCache.hpp"

#include <SDL_image.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/display/assets.hpp"
#include "engine/render/pngFile.hpp"
#include "engine/render/textureFormat.hpp"
#include "engine/render/visibleArea.hpp"

namespace engine {

namespace {

constexpr std::uint64_t keepUnusedFrames = 1800;  // 30 s at 60 fps
// Pictures from this size as a texture are loaded at the size they are drawn
// at and let go the moment their screen goes; the rest (buttons, beads,
// links) are kept whole, which keeps their turned copies right, and go at
// the next sweep: a picture whose objects come and go is not read again on
// every frame.
constexpr std::size_t largeBytes = 1u << 20;
// Grown past this since it was loaded, a picture is loaded at its own size
// without waiting for its size to settle: it would show coarse meanwhile.
constexpr double farGrowth = 1.1;

// "assets/x@640.png" -> "assets/x.png": the picture whose pixels source
// rectangles are measured in.
std::string basePictureOf(const std::string& path) {
    const std::size_t dot = path.find_last_of('.');
    const std::size_t at = path.find_last_of('@');
    if (at == std::string::npos || dot == std::string::npos || at > dot || at + 1 == dot) return path;
    for (std::size_t i = at + 1; i < dot; ++i)
        if (!std::isdigit(static_cast<unsigned char>(path[i]))) return path;
    return path.substr(0, at) + path.substr(dot);
}

}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer, Assets& assets, TextureSerials& serials, Log* log,
                           std::function<void(SDL_Texture*)> beforeDestroy)
    : renderer_(renderer), assets_(assets), serials_(serials), log_(log), beforeDestroy_(std::move(beforeDestroy)) {}

PictureCache::~PictureCache() {
    for (auto& [path, entry] : pictures_) destroy(entry.picture.texture);
}

void PictureCache::destroy(SerialTexture texture) {
    if (!texture) return;
    if (beforeDestroy_) beforeDestroy_(texture.texture);
    SDL_DestroyTexture(texture.texture);
}

bool PictureCache::isLarge(const Entry& entry) const {
    return static_cast<std::size_t>(entry.file.w) * entry.file.h * 4 >= largeBytes;
}

// The texture size a draw asks for: the file's own, unless a large picture
// is drawn smaller. A sheet whose frames do not tile it exactly keeps its
// own size, so that every frame stays on whole texels.
PictureCache::Size PictureCache::sizeFor(const Entry& entry, Drawn drawn) const {
    if (!isLarge(entry) || drawn.width <= 0 || drawn.height <= 0 || entry.base.w <= 0 || entry.base.h <= 0)
        return entry.file;
    const int tileW = drawn.tileWidth > 0 ? drawn.tileWidth : entry.base.w;
    const int tileH = drawn.tileHeight > 0 ? drawn.tileHeight : entry.base.h;
    if (entry.base.w % tileW != 0 || entry.base.h % tileH != 0) return entry.file;
    const long long w = static_cast<long long>(drawn.width) * (entry.base.w / tileW);
    const long long h = static_cast<long long>(drawn.height) * (entry.base.h / tileH);
    return Size{static_cast<int>(std::min<long long>(w, entry.file.w)),
                static_cast<int>(std::min<long long>(h, entry.file.h))};
}

// The most asked for on this frame, and on the two before.
bool PictureCache::noteAsked(Entry& entry, Size wanted, std::uint64_t frame) {
    if (entry.askedFrame == frame) {
        entry.asked = Size{std::max(entry.asked.w, wanted.w), std::max(entry.asked.h, wanted.h)};
        return false;
    }
    const bool drawnJustBefore = entry.askedFrame + 1 == frame;
    entry.frameBefore = drawnJustBefore ? entry.lastFrame : Size{};
    entry.lastFrame = drawnJustBefore ? entry.asked : Size{};
    entry.asked = wanted;
    entry.askedFrame = frame;
    return true;
}

// Drawn by none of the objects alive: the screen that showed it is gone.
bool PictureCache::orphaned(const Entry& entry, std::uint64_t frame) {
    if (entry.picture.lastUsed == frame || entry.drawers.empty()) return false;
    return std::all_of(entry.drawers.begin(), entry.drawers.end(),
                       [](const std::weak_ptr<void>& drawer) { return drawer.expired(); });
}

const PictureCache::Picture& PictureCache::find(const std::string& path, std::uint64_t frame, Drawn drawn,
                                                const std::weak_ptr<void>& drawer) {
    auto [found, fresh] = pictures_.try_emplace(path);
    Entry& entry = found->second;
    if (fresh) {
        // The header is checked first: a picture claiming an impossible size
        // is never decoded.
        if (auto size = assets_.imageSize(path)) entry.file = Size{size->width, size->height};
        const std::string base = basePictureOf(path);
        if (auto size = assets_.imageSize(base)) entry.base = Size{size->width, size->height};
    }
    const bool firstAsk = noteAsked(entry, sizeFor(entry, drawn), frame);
    if (fresh) {
        if (entry.file.w > 0) load(entry, path, entry.asked);
        if (!entry.picture.texture && log_)
            log_->once("render:picture:" + path, "render: cannot load picture " + path + ": " + IMG_GetError());
    } else if (firstAsk) {
        // Only before the frame has the texture: a draw earlier on it holds it.
        loadAgainIfDue(entry, path);
    }
    if (!drawer.expired()) entry.drawers.insert(drawer);
    entry.picture.lastUsed = frame;
    return entry.picture;
}

// Loaded again at the size the frames before asked for once two of them in
// a row asked for it; at the file's own size at once where it grew far.
void PictureCache::loadAgainIfDue(Entry& entry, const std::string& path) {
    const Size wanted = entry.lastFrame;
    if (!entry.picture.texture || wanted.w <= 0 || wanted == entry.loadedAt) return;
    const bool grewFar = wanted.w > entry.loadedAt.w * farGrowth || wanted.h > entry.loadedAt.h * farGrowth;
    if (wanted == entry.frameBefore)
        load(entry, path, wanted);
    else if (grewFar && entry.loadedAt != entry.file)
        load(entry, path, entry.file);
}

// The texture replaces the one before only once it is made: a picture that
// cannot be read again is still drawn as it was.
void PictureCache::load(Entry& entry, const std::string& path, Size size) {
    entry.loadedAt = size;
    SDL_Surface* decoded = loadPictureFile(assets_.fullPath(path), size.w, size.h);
    if (!decoded) return;
    const SDL_Rect visible = visibleArea(decoded);
    const SerialTexture texture = serials_.name(textureFromSurface(renderer_, decoded));
    SDL_FreeSurface(decoded);
    if (!texture) return;
    destroy(entry.picture.texture);
    Picture& picture = entry.picture;
    picture.texture = texture;
    picture.visible = visible;
    SDL_QueryTexture(texture.texture, nullptr, nullptr, &picture.width, &picture.height);
    SDL_SetTextureBlendMode(texture.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.texture, SDL_ScaleModeLinear);
    if (entry.base.w > 0 && entry.base.h > 0) {
        picture.sourceScaleX = double(picture.width) / entry.base.w;
        picture.sourceScaleY = double(picture.height) / entry.base.h;
    }
}

namespace {

// A screen's pictures and their copies are freed in the middle of the heap,
// where the allocator keeps the pages: the window would stay as large as it
// was while the screen showed. Given back once they go, with the screen.
void giveBackFreedPages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace

bool PictureCache::afterFrame(std::uint64_t frame) {
    bool waiting = false, released = false;
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        Entry& entry = it->second;
        if (isLarge(entry) && orphaned(entry, frame)) {
            destroy(entry.picture.texture);
            it = pictures_.erase(it);
            released = true;
            continue;
        }
        const bool drawn = entry.picture.lastUsed == frame;
        waiting = waiting || (drawn && entry.picture.texture && entry.asked != entry.loadedAt);
        ++it;
    }
    if (released) giveBackFreedPages();
    return waiting;
}

void PictureCache::dropUnused(std::uint64_t frame) {
    bool released = false;
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        Entry& entry = it->second;
        const bool unused = entry.picture.texture && entry.picture.lastUsed + keepUnusedFrames < frame;
        if (unused || orphaned(entry, frame)) {
            destroy(entry.picture.texture);
            it = pictures_.erase(it);
            released = true;
            continue;
        }
        std::erase_if(entry.drawers, [](const std::weak_ptr<void>& drawer) { return drawer.expired(); });
        ++it;
    }
    if (released) giveBackFreedPages();
}

std::size_t PictureCache::textureBytes() const {
    std::size_t bytes = 0;
    for (const auto& [path, entry] : pictures_)
        if (entry.picture.texture) bytes += static_cast<std::size_t>(entry.picture.width) * entry.picture.height * 4;
    return bytes;
}

bool PictureCache::holds(const std::string& path) const {
    auto found = pictures_.find(path);
    return found != pictures_.end() && found->second.picture.texture;
}

}  // namespace engine
