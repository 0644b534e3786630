#include "engine/render/turnedCopies.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/exactTurns.hpp"
#include "engine/render/plainSource.hpp"
#include "engine/render/softwareQuads.hpp"

namespace engine {

namespace {

// A whole chain waking up turns a few hundred small pictures in one frame;
// more than this and the rest are drawn as triangles until the next frame.
constexpr long long pixelsPerFrame = 4'000'000;
// A look asked for again within this many frames gets its copy.
constexpr std::uint64_t askedAgainWithin = 600;
// Making a copy costs about two drawings of the picture as triangles: one
// into the copy, one blend of the copy. Judged on this many copies, over
// this many frames, at a time.
constexpr std::uint32_t judgedOnCopies = 16;
constexpr std::uint64_t judgedOverFrames = 600;

SDL_FPoint minus(SDL_FPoint a, SDL_FPoint b) { return {a.x - b.x, a.y - b.y}; }

int wholeTurn(long degrees) { return static_cast<int>(((degrees % 360) + 360) % 360); }

}  // namespace

bool TurnedCopies::Look::operator==(const Look& other) const {
    return source == other.source && area.x == other.area.x && area.y == other.area.y && area.w == other.area.w &&
           area.h == other.area.h && width4 == other.width4 && height4 == other.height4 && mirrored == other.mirrored;
}

std::size_t TurnedCopies::LookHash::operator()(const Look& look) const {
    std::size_t h = std::hash<const void*>()(look.source);
    for (int part : {look.area.x, look.area.y, look.area.w, look.area.h, look.width4, look.height4, look.mirrored ? 1 : 0})
        h = (h ^ static_cast<std::size_t>(part)) * 1099511628211ull;
    return h ^ (h >> 29);
}

TurnedCopies::~TurnedCopies() {
    for (auto& [look, turns] : looks_)
        for (Copy& copy : turns->byDegree) destroy(copy);
}

TurnedCopies::Turns& TurnedCopies::turnsOf(const Look& look) {
    if (lastTurns_ && lastLook_ == look) return *lastTurns_;
    std::unique_ptr<Turns>& turns = looks_[look];
    if (!turns) turns = std::make_unique<Turns>();
    lastLook_ = look;
    lastTurns_ = turns.get();
    return *turns;
}

TurnedCopies::Placed TurnedCopies::find(SDL_Texture* source, const SDL_Vertex (&corners)[4], std::uint64_t frame) {
    if (!source || !enabled_) return {};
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
    const Look look{source,
                    SDL_Rect{static_cast<int>(std::lround(u0 * textureW)), static_cast<int>(std::lround(v0 * textureH)),
                             static_cast<int>(std::lround((u1 - u0) * textureW)),
                             static_cast<int>(std::lround((v1 - v0) * textureH))},
                    static_cast<int>(std::lround(width * 4)), static_cast<int>(std::lround(height * 4)), cross < 0};
    const double degrees = std::atan2(across.y, across.x) * 180 / M_PI;
    const int turn = wholeTurn(std::lround(degrees));

    Turns& turns = turnsOf(look);
    Copy* copy = &turns[static_cast<std::size_t>(turn)];
    bool borrowed = false;
    ++stats_.asked;
    if (!copy->texture) {
        if (budgetFrame_ != frame) {
            budgetFrame_ = frame;
            pixelsMadeThisFrame_ = 0;
        }
        const bool askedBefore = copy->askedAt != 0 && copy->askedAt + askedAgainWithin >= frame;
        copy->askedAt = frame;
        if (askedBefore && pixelsMadeThisFrame_ < pixelsPerFrame && turns.worthCopying(frame)) {
            // The turns live apart from the map, so making room elsewhere
            // leaves this slot where it is.
            *copy = make(look, turn, corners, frame);
            if (copy->texture) {
                pixelsMadeThisFrame_ += static_cast<long long>(copy->width) * copy->height;
                ++turns.made;
            }
        }
        if (!copy->texture) {
            copy = nearby(turns, degrees, std::hypot(width, height) / 2);
            borrowed = true;
        }
        if (!copy) return {};
    }
    ++(borrowed ? stats_.borrowed : stats_.own);
    ++turns.drawn;
    copy->lastUsed = frame;
    float cx = 0, cy = 0;
    for (const SDL_Vertex& corner : corners) {
        cx += corner.position.x / 4;
        cy += corner.position.y / 4;
    }
    const float left = std::floor(cx - copy->width / 2.0f + 0.5f), top = std::floor(cy - copy->height / 2.0f + 0.5f);
    // Only the part that is not clear is blended: a turned link's copy is
    // clear in the corners of its box.
    const SDL_Rect& shown = copy->shown;
    Placed placed{copy->texture,
                  SDL_FRect{left + shown.x, top + shown.y, static_cast<float>(shown.w), static_cast<float>(shown.h)},
                  copy->inPart ? SDL_Rect{0, 0, shown.w, shown.h} : shown, borrowed};
    for (int i = 0; i < 4; ++i)
        placed.outline[i] = SDL_FPoint{left + copy->outline[i].x, top + copy->outline[i].y};
    return placed;
}

// Counted afresh every judgedOverFrames, so that a look that stopped paying
// is tried again later.
bool TurnedCopies::Turns::worthCopying(std::uint64_t frame) {
    if (frame >= judgedSince + judgedOverFrames) {
        judgedSince = frame;
        made = drawn = 0;
    }
    return made < judgedOnCopies || drawn >= 2 * made;
}

// A picture turning fast reaches a new degree on almost every frame, and its
// copy there comes only on the next request. Meanwhile a copy a degree or
// two off will do, as long as no point of the picture moves by more than
// a pixel and a half: small pictures (links, beads) take one, large ones
// (the crucifix) are drawn exactly.
TurnedCopies::Copy* TurnedCopies::nearby(Turns& turns, double degrees, double radius) {
    const double tolerance = std::min(3.0, 1.5 / std::max(radius, 1.0) * 180 / M_PI);
    const long from = std::lround(std::ceil(degrees - tolerance)), to = std::lround(std::floor(degrees + tolerance));
    Copy* best = nullptr;
    double bestOff = tolerance;
    for (long d = from; d <= to; ++d) {
        Copy& candidate = turns[static_cast<std::size_t>(wholeTurn(d))];
        const double off = std::abs(static_cast<double>(d) - degrees);
        if (candidate.texture && off <= bestOff) {
            best = &candidate;
            bestOff = off;
        }
    }
    return best;
}

// Turned by our own code (exactTurns.hpp), into a clear texture: the copy
// holds the picture's texels, alpha and all, and is later blended as the
// picture would have been. A picture too large to be read back is drawn by
// SDL's own triangles instead.
TurnedCopies::Copy TurnedCopies::make(const Look& look, int degrees, const SDL_Vertex (&corners)[4],
                                      std::uint64_t frame) {
    const double width = look.width4 / 4.0, height = look.height4 / 4.0;
    const double radians = degrees * M_PI / 180;
    const double cs = std::cos(radians), sn = std::sin(radians);
    Copy copy;
    copy.width = static_cast<int>(std::ceil(std::abs(width * cs) + std::abs(height * sn))) + 2;
    copy.height = static_cast<int>(std::ceil(std::abs(width * sn) + std::abs(height * cs))) + 2;
    // The picture's own axes, turned to the whole degree (y mirrored when the
    // picture is), around the copy's centre.
    const double axX[2] = {cs, sn};
    const double axY[2] = {look.mirrored ? sn : -sn, look.mirrored ? -cs : cs};
    const double centreX = copy.width / 2.0, centreY = copy.height / 2.0;
    const double signX[4] = {-1, 1, 1, -1}, signY[4] = {-1, -1, 1, 1};
    SDL_Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
        const double dx = signX[i] * width / 2, dy = signY[i] * height / 2;
        quad[i].position = SDL_FPoint{static_cast<float>(centreX + dx * axX[0] + dy * axY[0]),
                                      static_cast<float>(centreY + dx * axX[1] + dy * axY[1])};
        quad[i].tex_coord = corners[i].tex_coord;
        quad[i].color = SDL_Color{255, 255, 255, 255};
        copy.outline[i] = quad[i].position;
    }

    SDL_Texture* texture = nullptr;
    if (const SourcePixels::Pixels* pixels = sources_.find(look.source, frame)) {
        // Turned into a buffer, and only the part that is not clear kept: a
        // link turned by 45 degrees fills half its box.
        turning_.resize(static_cast<std::size_t>(copy.width) * copy.height);
        if (!turnPixels(pixels->argb.data(), pixels->w, pixels->h, quad, turning_.data(), copy.width * 4,
                        SDL_Rect{0, 0, copy.width, copy.height}, &copy.shown))
            return {};
        if (copy.shown.w <= 0) copy.shown = SDL_Rect{0, 0, 1, 1};  // all clear: one clear pixel stands for it
        copy.bytes = static_cast<std::size_t>(copy.shown.w) * copy.shown.h * 4;
        copy.inPart = true;
        makeRoom(copy.bytes);
        texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, copy.shown.w,
                                    copy.shown.h);
        const Uint32* part = turning_.data() + static_cast<std::size_t>(copy.shown.y) * copy.width + copy.shown.x;
        if (texture && SDL_UpdateTexture(texture, nullptr, part, copy.width * 4) != 0) {
            SDL_DestroyTexture(texture);
            texture = nullptr;
        }
    } else {
        texture = turnedByTriangles(look, quad, copy.width, copy.height);
        copy.shown = SDL_Rect{0, 0, copy.width, copy.height};
        copy.bytes = static_cast<std::size_t>(copy.width) * copy.height * 4;
    }
    if (!texture) return {};
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    copy.texture = serials_.name(texture);
    bytes_ += copy.bytes;
    stats_.peakBytes = std::max(stats_.peakBytes, bytes_);
    return copy;
}

// Drawn by SDL's own triangles, as the frame would draw them, into a clear
// target texture of w x h.
SDL_Texture* TurnedCopies::turnedByTriangles(const Look& look, SDL_Vertex (&quad)[4], int w, int h) {
    // Always as triangles, as the exact picture is drawn: at a quarter turn
    // SDL would otherwise take the quad for a rectangle to stretch.
    quad[2].position.x += softwareRasteriser::offTheRectangle;
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    // Too large for SDL's rasteriser in one piece: no copy, the frame cuts
    // the picture up instead.
    int sourceW = 0, sourceH = 0;
    if (SDL_QueryTexture(look.source, nullptr, nullptr, &sourceW, &sourceH) != 0 ||
        softwareRasteriser::overflows(quad, 4, sourceW, sourceH))
        return nullptr;
    makeRoom(static_cast<std::size_t>(w) * h * 4);
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!texture) return nullptr;
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    bool drawn = SDL_SetRenderTarget(renderer_, texture) == 0;
    if (drawn) {
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        SDL_GetRenderDrawBlendMode(renderer_, &blend);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        {
            PlainSource plain(look.source);
            drawn = SDL_RenderGeometry(renderer_, look.source, quad, 4, indices, 6) == 0;
        }
        SDL_SetRenderDrawBlendMode(renderer_, blend);
    }
    SDL_SetRenderTarget(renderer_, target);
    if (!drawn) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    return texture;
}

void TurnedCopies::destroy(Copy& copy) {
    if (!copy.texture) return;
    SDL_DestroyTexture(copy.texture.texture);
    bytes_ -= copy.bytes;
    copy = Copy{};
}

// Frees the least recently drawn copies, a good part at a time, so that a
// full cache does not sort itself on every new copy. Copies the frame being
// collected uses stay: its draw list holds them.
void TurnedCopies::makeRoom(std::size_t wanted) {
    if (bytes_ + wanted <= mostBytes_) return;
    std::vector<std::pair<std::uint64_t, Copy*>> byAge;
    for (auto& [look, turns] : looks_)
        for (Copy& copy : turns->byDegree)
            if (copy.texture) byAge.emplace_back(copy.lastUsed, &copy);
    std::sort(byAge.begin(), byAge.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [age, copy] : byAge) {
        if (bytes_ + wanted <= mostBytes_ * 3 / 4 || age >= budgetFrame_) break;
        destroy(*copy);
    }
}

template <class Drop>
void TurnedCopies::eraseLooks(Drop drop) {
    for (auto it = looks_.begin(); it != looks_.end();) {
        if (drop(it->first, *it->second)) {
            for (Copy& copy : it->second->byDegree) destroy(copy);
            it = looks_.erase(it);
        } else {
            ++it;
        }
    }
    lastTurns_ = nullptr;
}

void TurnedCopies::forget(SDL_Texture* source) {
    eraseLooks([source](const Look& look, Turns&) { return look.source == source; });
}

void TurnedCopies::dropUnusedSince(std::uint64_t oldestKept) {
    eraseLooks([this, oldestKept](const Look&, Turns& turns) {
        bool kept = false;
        for (Copy& copy : turns.byDegree) {
            if (copy.texture && copy.lastUsed < oldestKept) destroy(copy);
            if (!copy.texture && copy.askedAt < oldestKept) copy.askedAt = 0;
            kept = kept || copy.texture || copy.askedAt != 0;
        }
        return !kept;
    });
}

}  // namespace engine
