#include "engine/render/exactTurns.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>


namespace engine {

namespace {

// A frame turning more than this leaves the rest to SDL's triangles: no
// frame of the app comes near it, a runaway one must not take the memory.
constexpr long long pixelsPerFrame = 4'000'000;
constexpr std::size_t scratchesPerFrame = 256;
// A scratch is made a little larger than asked, so that a picture turning
// (its box growing and shrinking) keeps its texture.
constexpr int scratchStep = 16;

int roundedUp(int value) { return (value + scratchStep - 1) / scratchStep * scratchStep; }

// A colour and alpha modulation as SDL applies it (each channel times the
// modulation, divided by 255 and cut down), looked up per channel: four
// divisions a pixel cost more than the turn itself.
class Modulation {
public:
    // Tables only for what `mod` changes: none when it is plain white.
    explicit Modulation(SDL_Color mod) : alphaOnly_(mod.r == 255 && mod.g == 255 && mod.b == 255) {
        if (alphaOnly_ && mod.a == 255) return;
        for (Uint32 value = 0; value < 256; ++value) {
            a_[value] = static_cast<Uint8>(value * mod.a / 255);
            if (alphaOnly_) continue;
            r_[value] = static_cast<Uint8>(value * mod.r / 255);
            g_[value] = static_cast<Uint8>(value * mod.g / 255);
            b_[value] = static_cast<Uint8>(value * mod.b / 255);
        }
    }
    Uint32 operator()(Uint32 argb) const {
        const Uint32 alpha = static_cast<Uint32>(a_[argb >> 24]) << 24;
        if (alphaOnly_) return alpha | (argb & 0xffffff);
        return alpha | static_cast<Uint32>(r_[(argb >> 16) & 0xff]) << 16 | static_cast<Uint32>(g_[(argb >> 8) & 0xff]) << 8 |
               b_[argb & 0xff];
    }

private:
    bool alphaOnly_;
    Uint8 a_[256], r_[256], g_[256], b_[256];
};

// Fixed point with 16 fractional bits, in 64 bits: a window pixel far off
// a small picture's texels does not overflow.
constexpr double one = 65536;
std::int64_t fixed(double value) { return static_cast<std::int64_t>(std::floor(value * one)); }

// Narrows [from, to) to the columns x where start + step * x lies in
// [0, span).
void within(double start, double step, double span, double& from, double& to) {
    if (step == 0) {
        if (!(start >= 0 && start < span)) to = from;
        return;
    }
    double a = -start / step, b = (span - start) / step;
    if (a > b) std::swap(a, b);
    from = std::max(from, a);
    to = std::min(to, b);
}

// Reads the texels [x0, x1) x [y0, y1) in order, a cache line at a time. A
// turn walks its source aslant, a new line on nearly every pixel, which
// the processor cannot foresee: from memory the glow took almost twice as
// long as from the cache; read in order first, the source is in the cache
// for little more than the reading.
void warm(const Uint32* source, int sourceW, std::int64_t x0, std::int64_t x1, std::int64_t y0, std::int64_t y1) {
    constexpr std::int64_t texelsPerLine = 64 / sizeof(Uint32);
    Uint32 sum = 0;
    for (std::int64_t y = y0; y < y1; ++y)
        for (std::int64_t x = x0; x < x1; x += texelsPerLine) sum += source[y * sourceW + x];
    volatile Uint32 read = sum;  // kept, so the reads are made
    static_cast<void>(read);
}

}  // namespace

bool turnPixels(const Uint32* source, int sourceW, int sourceH, const SDL_Vertex (&corners)[4], Uint32* out,
                int outPitch, const SDL_Rect& outRect, SDL_Rect* shown) {
    if (!source || sourceW <= 0 || sourceH <= 0 || outRect.w <= 0 || outRect.h <= 0) return false;
    // The window is corner 0 plus s times the top side plus t times the left
    // side; the texture, texel 0 plus s and t times its own sides.
    const SDL_FPoint p0 = corners[0].position, t0 = corners[0].tex_coord;
    const double ax = corners[1].position.x - p0.x, ay = corners[1].position.y - p0.y;
    const double dx = corners[3].position.x - p0.x, dy = corners[3].position.y - p0.y;
    const double det = ax * dy - ay * dx;
    if (!(std::abs(det) > 1e-6)) return false;
    const double au = (corners[1].tex_coord.x - t0.x) * sourceW, av = (corners[1].tex_coord.y - t0.y) * sourceH;
    const double du = (corners[3].tex_coord.x - t0.x) * sourceW, dv = (corners[3].tex_coord.y - t0.y) * sourceH;
    // Texels per window pixel, across and down.
    const double uPerX = (dy * au - ay * du) / det, uPerY = (ax * du - dx * au) / det;
    const double vPerX = (dy * av - ay * dv) / det, vPerY = (ax * dv - dx * av) / det;

    // The texels the quad covers, within the source.
    double uLow = t0.x * sourceW, uHigh = uLow, vLow = t0.y * sourceH, vHigh = vLow;
    for (const SDL_Vertex& corner : corners) {
        uLow = std::min(uLow, double(corner.tex_coord.x) * sourceW);
        uHigh = std::max(uHigh, double(corner.tex_coord.x) * sourceW);
        vLow = std::min(vLow, double(corner.tex_coord.y) * sourceH);
        vHigh = std::max(vHigh, double(corner.tex_coord.y) * sourceH);
    }
    uLow = std::max(uLow, 0.0), vLow = std::max(vLow, 0.0);
    uHigh = std::min(uHigh, double(sourceW)), vHigh = std::min(vHigh, double(sourceH));
    const std::int64_t uFrom = fixed(uLow), uSpan = fixed(uHigh) - uFrom;
    const std::int64_t vFrom = fixed(vLow), vSpan = fixed(vHigh) - vFrom;

    warm(source, sourceW, uFrom >> 16, (uFrom + uSpan + 0xffff) >> 16, vFrom >> 16, (vFrom + vSpan + 0xffff) >> 16);

    const SDL_Color mod = corners[0].color;
    const bool plain = mod.r == 255 && mod.g == 255 && mod.b == 255 && mod.a == 255;
    const Modulation modulated(mod);
    const std::int64_t uStep = fixed(uPerX), vStep = fixed(vPerX);
    int shownLeft = outRect.w, shownRight = 0, shownTop = outRect.h, shownBottom = 0;
    for (int row = 0; row < outRect.h; ++row) {
        Uint32* line = reinterpret_cast<Uint32*>(reinterpret_cast<Uint8*>(out) + static_cast<std::ptrdiff_t>(row) * outPitch);
        // The centre of the row's first pixel, from corner 0.
        const double px = outRect.x + 0.5 - p0.x, py = outRect.y + row + 0.5 - p0.y;
        const double uRow = t0.x * sourceW + uPerX * px + uPerY * py, vRow = t0.y * sourceH + vPerX * px + vPerY * py;
        // The columns the picture covers, a pixel wider each side for the
        // rounding: only those are looked at texel by texel.
        double from = 0, to = outRect.w;
        within(uRow - uLow, uPerX, uHigh - uLow, from, to);
        within(vRow - vLow, vPerX, vHigh - vLow, from, to);
        const double width = outRect.w;
        const int first = std::max(static_cast<int>(std::floor(std::clamp(from, 0.0, width))) - 1, 0);
        const int last = std::clamp(static_cast<int>(std::ceil(std::clamp(to, 0.0, width))) + 1, first, outRect.w);
        std::fill(line, line + first, 0u);
        std::fill(line + last, line + outRect.w, 0u);
        std::int64_t u = fixed(uRow) - uFrom + uStep * first, v = fixed(vRow) - vFrom + vStep * first;
        int rowLeft = -1, rowRight = 0;
        for (int column = first; column < last; ++column, u += uStep, v += vStep) {
            // Negative offsets turn into huge unsigned ones: one test a side.
            if (static_cast<std::uint64_t>(u) >= static_cast<std::uint64_t>(uSpan) ||
                static_cast<std::uint64_t>(v) >= static_cast<std::uint64_t>(vSpan)) {
                line[column] = 0;
                continue;
            }
            const Uint32 texel = source[static_cast<std::size_t>((v + vFrom) >> 16) * sourceW + ((u + uFrom) >> 16)];
            const Uint32 pixel = plain || texel < 0x01000000u ? texel : modulated(texel);
            line[column] = pixel;
            if (pixel >= 0x01000000u) {
                if (rowLeft < 0) rowLeft = column;
                rowRight = column + 1;
            }
        }
        if (rowLeft >= 0) {
            shownLeft = std::min(shownLeft, rowLeft);
            shownRight = std::max(shownRight, rowRight);
            shownTop = std::min(shownTop, row);
            shownBottom = row + 1;
        }
    }
    if (shown)
        *shown = shownLeft < shownRight ? SDL_Rect{shownLeft, shownTop, shownRight - shownLeft, shownBottom - shownTop}
                                        : SDL_Rect{};
    return true;
}

ExactTurns::~ExactTurns() {
    for (Scratch& scratch : scratches_)
        if (scratch.texture) SDL_DestroyTexture(scratch.texture);
}

bool ExactTurns::holds(const Scratch& scratch, SDL_Texture* source, const SDL_Vertex (&corners)[4]) {
    return scratch.source == source && std::memcmp(scratch.corners, corners, sizeof corners) == 0;
}

ExactTurns::Placed ExactTurns::turn(SDL_Texture* source, const SDL_Vertex (&corners)[4], int windowW, int windowH,
                                    std::uint64_t frame) {
    if (!source) return {};
    if (frame != frame_) {
        frame_ = frame;
        nextScratch_ = 0;
        pixelsThisFrame_ = 0;
    }
    float left = corners[0].position.x, right = left, top = corners[0].position.y, bottom = top;
    for (const SDL_Vertex& corner : corners) {
        left = std::min(left, corner.position.x);
        right = std::max(right, corner.position.x);
        top = std::min(top, corner.position.y);
        bottom = std::max(bottom, corner.position.y);
    }
    const int x0 = std::max(0, static_cast<int>(std::floor(left))), y0 = std::max(0, static_cast<int>(std::floor(top)));
    const int x1 = std::min(windowW, static_cast<int>(std::ceil(right)));
    const int y1 = std::min(windowH, static_cast<int>(std::ceil(bottom)));
    if (x1 <= x0 || y1 <= y0 || nextScratch_ >= scratchesPerFrame) return {};
    const SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
    const long long pixels = static_cast<long long>(rect.w) * rect.h;
    if (pixelsThisFrame_ + pixels > pixelsPerFrame) return {};

    if (nextScratch_ == scratches_.size()) scratches_.emplace_back();
    Scratch& scratch = scratches_[nextScratch_++];
    if (scratch.texture && holds(scratch, source, corners) && SDL_RectEquals(&scratch.rect, &rect)) {
        scratch.lastUsed = frame;
        return placedOf(scratch);
    }
    scratch.source = nullptr;
    const SourcePixels::Pixels* sourcePixels = sources_.find(source, frame);
    if (!sourcePixels || !fit(scratch, rect.w, rect.h)) return {};
    void* out = nullptr;
    int pitch = 0;
    const SDL_Rect used{0, 0, rect.w, rect.h};
    if (SDL_LockTexture(scratch.texture, &used, &out, &pitch) != 0) return {};
    const bool turned = turnPixels(sourcePixels->argb.data(), sourcePixels->w, sourcePixels->h, corners,
                                   static_cast<Uint32*>(out), pitch, rect, &scratch.shown);
    SDL_UnlockTexture(scratch.texture);
    if (!turned) return {};
    pixelsThisFrame_ += pixels;
    scratch.source = source;
    std::memcpy(scratch.corners, corners, sizeof corners);
    scratch.rect = rect;
    scratch.lastUsed = frame;
    scratch.named = serials_.name(scratch.texture);  // new pixels: a new number
    return placedOf(scratch);
}

// Only the part that is not clear is blended: a glow's soft disc turned
// fills half its box.
ExactTurns::Placed ExactTurns::placedOf(const Scratch& scratch) {
    const SDL_Rect& shown = scratch.shown;
    return Placed{scratch.named,
                  SDL_FRect{float(scratch.rect.x + shown.x), float(scratch.rect.y + shown.y), float(shown.w),
                            float(shown.h)},
                  shown};
}

bool ExactTurns::fit(Scratch& scratch, int w, int h) {
    const bool fits = scratch.texture && scratch.w >= w && scratch.h >= h &&
                      static_cast<long long>(scratch.w) * scratch.h <= 4LL * roundedUp(w) * roundedUp(h);
    if (fits) return true;
    if (scratch.texture) SDL_DestroyTexture(scratch.texture);
    scratch = Scratch{};
    scratch.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                        roundedUp(w), roundedUp(h));
    if (!scratch.texture) return false;
    SDL_SetTextureBlendMode(scratch.texture, SDL_BLENDMODE_BLEND);
    scratch.w = roundedUp(w);
    scratch.h = roundedUp(h);
    return true;
}

void ExactTurns::forget(SDL_Texture* source) {
    for (Scratch& scratch : scratches_)
        if (scratch.source == source) scratch.source = nullptr;
}

void ExactTurns::dropUnusedSince(std::uint64_t oldestKept) {
    for (Scratch& scratch : scratches_)
        if (scratch.texture && scratch.lastUsed < oldestKept) {
            SDL_DestroyTexture(scratch.texture);
            scratch = Scratch{};
        }
    while (!scratches_.empty() && !scratches_.back().texture) scratches_.pop_back();
}

std::size_t ExactTurns::bytes() const {
    std::size_t total = 0;
    for (const Scratch& scratch : scratches_) total += static_cast<std::size_t>(scratch.w) * scratch.h * 4;
    return total;
}

}  // namespace engine
