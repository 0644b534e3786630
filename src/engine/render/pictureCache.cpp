#include "engine/render/pictureCache.hpp"

#include <SDL_image.h>

#include <cctype>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/display/assets.hpp"
#include "engine/render/textureFormat.hpp"
#include "engine/render/visibleArea.hpp"

namespace engine {

namespace {

constexpr std::uint64_t keepUnusedFrames = 1800;  // 30 s at 60 fps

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
    for (auto& [path, entry] : pictures_) destroy(entry.texture);
}

void PictureCache::destroy(SerialTexture texture) {
    if (!texture) return;
    if (beforeDestroy_) beforeDestroy_(texture.texture);
    SDL_DestroyTexture(texture.texture);
}

const PictureCache::Picture& PictureCache::find(const std::string& path, std::uint64_t frame) {
    auto found = pictures_.find(path);
    if (found == pictures_.end()) {
        Picture entry;
        // The header is checked first: a picture claiming an impossible size
        // is never decoded.
        if (assets_.imageSize(path))
            if (SDL_Surface* decoded = IMG_Load(assets_.fullPath(path).c_str())) {
                entry.visible = visibleArea(decoded);
                entry.texture = serials_.name(textureFromSurface(renderer_, decoded));
                SDL_FreeSurface(decoded);
            }
        if (SDL_Texture* loaded = entry.texture.texture) {
            SDL_QueryTexture(loaded, nullptr, nullptr, &entry.width, &entry.height);
            SDL_SetTextureBlendMode(loaded, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(loaded, SDL_ScaleModeLinear);
            const std::string base = basePictureOf(path);
            if (base != path)
                if (auto size = assets_.imageSize(base)) {
                    entry.sourceScaleX = double(entry.width) / size->width;
                    entry.sourceScaleY = double(entry.height) / size->height;
                }
        } else if (log_) {
            log_->once("render:picture:" + path, "render: cannot load picture " + path + ": " + IMG_GetError());
        }
        found = pictures_.emplace(path, entry).first;
    }
    found->second.lastUsed = frame;
    return found->second;
}

void PictureCache::dropUnused(std::uint64_t frame) {
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        Picture& entry = it->second;
        if (entry.texture && entry.lastUsed + keepUnusedFrames < frame) {
            destroy(entry.texture);
            it = pictures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
