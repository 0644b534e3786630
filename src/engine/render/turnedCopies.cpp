#include "engine/render/turnedCopies.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/plainSource.hpp"
#include "engine/render/softwareQuads.hpp"
#include "engine/render/textureSerials.hpp"

namespace engine {

namespace {

// A whole chain waking up turns a few hundred small pictures in one frame;
// more than this and the rest are drawn as triangles until the next frame.
constexpr long long pixelsPerFrame = 4'000'000;
// Enough for every angle a swinging rosary's pictures take at full size.
constexpr std::size_t mostBytes = 64u << 20;

SDL_FPoint minus(SDL_FPoint a, SDL_FPoint b) { return {a.x - b.x, a.y - b.y}; }

}  // namespace

bool TurnedCopies::Key::operator==(const Key& other) const {
    return source == other.source && area.x == other.area.x && area.y == other.area.y && area.w == other.area.w &&
           area.h == other.area.h && width4 == other.width4 && height4 == other.height4 &&
           degrees == other.degrees && mirrored == other.mirrored;
}

std::size_t TurnedCopies::KeyHash::operator()(const Key& key) const {
    std::size_t h = std::hash<const void*>()(key.source);
    for (int part : {key.area.x, key.area.y, key.area.w, key.area.h, key.width4, key.height4, key.degrees,
                     key.mirrored ? 1 : 0})
        h = (h ^ static_cast<std::size_t>(part)) * 1099511628211ull;
    return h;
}

TurnedCopies::~TurnedCopies() {
    for (auto& [key, copy] : copies_) destroy(copy);
}

TurnedCopies::Placed TurnedCopies::find(SDL_Texture* source, const SDL_Vertex (&corners)[4], std::uint64_t frame) {
    if (!source) return {};
    const SDL_FPoint across = minus(corners[1].position, corners[0].position);
    const SDL_FPoint down = minus(corners[3].position, corners[0].position);
    const double width = std::hypot(across.x, across.y), height = std::hypot(down.x, down.y);
    if (!(width >= 1 && height >= 1)) return {};
    const double cross = double(across.x) * down.y - double(across.y) * down.x;
    const double dot = double(across.x) * down.x + double(across.y) * down.y;
    if (std::abs(dot) > 1e-3 * width * height) return {};  // skewed: not a turned rectangle

    int textureW = 0, textureH = 0;
    if (SDL_QueryTexture(source, nullptr, nullptr, &textureW, &textureH) != 0) return {};
    const float u0 = std::min(corners[0].tex_coord.x, corners[2].tex_coord.x);
    const float u1 = std::max(corners[0].tex_coord.x, corners[2].tex_coord.x);
    const float v0 = std::min(corners[0].tex_coord.y, corners[2].tex_coord.y);
    const float v1 = std::max(corners[0].tex_coord.y, corners[2].tex_coord.y);
    Key key{source,
            SDL_Rect{static_cast<int>(std::lround(u0 * textureW)), static_cast<int>(std::lround(v0 * textureH)),
                     static_cast<int>(std::lround((u1 - u0) * textureW)),
                     static_cast<int>(std::lround((v1 - v0) * textureH))},
            static_cast<int>(std::lround(width * 4)),
            static_cast<int>(std::lround(height * 4)),
            0,
            cross < 0};
    const double degrees = std::atan2(across.y, across.x) * 180 / M_PI;
    key.degrees = static_cast<int>(((std::lround(degrees) % 360) + 360) % 360);

    auto found = copies_.find(key);
    if (found == copies_.end()) {
        if (budgetFrame_ != frame) {
            budgetFrame_ = frame;
            pixelsMadeThisFrame_ = 0;
        }
        if (pixelsMadeThisFrame_ >= pixelsPerFrame) return {};
        Copy made = make(key, corners);
        if (!made.texture) return {};
        pixelsMadeThisFrame_ += static_cast<long long>(made.width) * made.height;
        found = copies_.emplace(key, made).first;
    }
    Copy& copy = found->second;
    copy.lastUsed = frame;
    float cx = 0, cy = 0;
    for (const SDL_Vertex& corner : corners) {
        cx += corner.position.x / 4;
        cy += corner.position.y / 4;
    }
    const SDL_FRect dest{std::floor(cx - copy.width / 2.0f + 0.5f), std::floor(cy - copy.height / 2.0f + 0.5f),
                         static_cast<float>(copy.width), static_cast<float>(copy.height)};
    return Placed{copy.texture, dest};
}

// Drawn by SDL's own triangles, as the frame would draw them, into a clear
// texture: the copy holds what those triangles give, alpha and all, and is
// later blended as the triangles would have been.
TurnedCopies::Copy TurnedCopies::make(const Key& key, const SDL_Vertex (&corners)[4]) {
    const double width = key.width4 / 4.0, height = key.height4 / 4.0;
    const double radians = key.degrees * M_PI / 180;
    const double cs = std::cos(radians), sn = std::sin(radians);
    Copy copy;
    copy.width = static_cast<int>(std::ceil(std::abs(width * cs) + std::abs(height * sn))) + 2;
    copy.height = static_cast<int>(std::ceil(std::abs(width * sn) + std::abs(height * cs))) + 2;
    const std::size_t bytes = static_cast<std::size_t>(copy.width) * copy.height * 4;
    makeRoom(bytes);
    copy.texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, copy.width, copy.height);
    if (!copy.texture) return {};

    // The picture's own axes, turned to the whole degree (y mirrored when the
    // picture is), around the copy's centre.
    const double axX[2] = {cs, sn};
    const double axY[2] = {key.mirrored ? sn : -sn, key.mirrored ? -cs : cs};
    const double centreX = copy.width / 2.0, centreY = copy.height / 2.0;
    const double signX[4] = {-1, 1, 1, -1}, signY[4] = {-1, -1, 1, 1};
    SDL_Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
        const double dx = signX[i] * width / 2, dy = signY[i] * height / 2;
        quad[i].position = SDL_FPoint{static_cast<float>(centreX + dx * axX[0] + dy * axY[0]),
                                      static_cast<float>(centreY + dx * axX[1] + dy * axY[1])};
        quad[i].tex_coord = corners[i].tex_coord;
        quad[i].color = SDL_Color{255, 255, 255, 255};
    }
    keepTurnedQuadsAsTriangles(quad, 4, true);
    const int indices[6] = {0, 1, 2, 0, 2, 3};

    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    bool drawn = SDL_SetRenderTarget(renderer_, copy.texture) == 0;
    if (drawn) {
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        SDL_GetRenderDrawBlendMode(renderer_, &blend);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        {
            PlainSource plain(key.source);
            drawn = SDL_RenderGeometry(renderer_, key.source, quad, 4, indices, 6) == 0;
        }
        SDL_SetRenderDrawBlendMode(renderer_, blend);
    }
    SDL_SetRenderTarget(renderer_, target);
    if (!drawn) {
        SDL_DestroyTexture(copy.texture);
        return {};
    }
    SDL_SetTextureBlendMode(copy.texture, SDL_BLENDMODE_BLEND);
    serials_.add(copy.texture);
    bytes_ += bytes;
    return copy;
}

void TurnedCopies::destroy(Copy& copy) {
    if (!copy.texture) return;
    serials_.remove(copy.texture);
    SDL_DestroyTexture(copy.texture);
    bytes_ -= static_cast<std::size_t>(copy.width) * copy.height * 4;
    copy.texture = nullptr;
}

// Frees the least recently drawn copies, a good part at a time, so that a
// full cache does not sort itself on every new copy.
void TurnedCopies::makeRoom(std::size_t wanted) {
    if (bytes_ + wanted <= mostBytes) return;
    std::vector<std::pair<std::uint64_t, Key>> byAge;
    byAge.reserve(copies_.size());
    for (const auto& [key, copy] : copies_) byAge.emplace_back(copy.lastUsed, key);
    std::sort(byAge.begin(), byAge.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [age, key] : byAge) {
        if (bytes_ + wanted <= mostBytes * 3 / 4) break;
        if (age >= budgetFrame_) break;  // this frame draws it: it stays until then
        auto found = copies_.find(key);
        destroy(found->second);
        copies_.erase(found);
    }
}

void TurnedCopies::forget(SDL_Texture* source) {
    for (auto it = copies_.begin(); it != copies_.end();) {
        if (it->first.source == source) {
            destroy(it->second);
            it = copies_.erase(it);
        } else {
            ++it;
        }
    }
}

void TurnedCopies::dropUnusedSince(std::uint64_t oldestKept) {
    for (auto it = copies_.begin(); it != copies_.end();) {
        if (it->second.lastUsed < oldestKept) {
            destroy(it->second);
            it = copies_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
