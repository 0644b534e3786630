// A picture the size of the crucifix's glow at 1080 x 1920 (300 x 300),
// turned by 37 degrees into a clear texture: by our own code (what turned
// copies and scratch turns are made with) against SDL's software
// triangles (what they were made with before), plain and faded to 60 %.
// seconds_per_pixel: per pixel of the picture.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/exactTurns.hpp"

namespace {

// The turned square spans 300 * (cos 37° + sin 37°), about 420.1 pixels each way, so a 425-pixel
// output holds it whole with some 2.4 pixels to spare on each side. A larger side or another angle
// needs out worked out again.
constexpr int side = 300, out = 425;

// Turns each corner about the picture's centre and moves that centre to the middle of the output.
// Corners run top left, top right, bottom right, bottom left, an order the triangle indices below
// depend on. With y pointing down the turn is clockwise: the top left corner (-150, -150) lands
// near (183.0, 2.4).
void turnedQuad(SDL_Vertex (&corners)[4], Uint8 alpha) {
    const double r = 37 * M_PI / 180, c = std::cos(r), s = std::sin(r);
    const double dx[4] = {-1, 1, 1, -1}, dy[4] = {-1, -1, 1, 1}, u[4] = {0, 1, 1, 0}, v[4] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i) {
        const double x = dx[i] * side / 2, y = dy[i] * side / 2;
        corners[i] = SDL_Vertex{{static_cast<float>(out / 2.0 + x * c - y * s), static_cast<float>(out / 2.0 + x * s + y * c)},
                                {255, 255, 255, alpha},
                                {static_cast<float>(u[i]), static_cast<float>(v[i])}};
    }
}

// A soft glow: alpha falling off from the centre.
std::vector<Uint32> glow() {
    std::vector<Uint32> pixels(static_cast<std::size_t>(side) * side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const double d = std::hypot(x - side / 2.0, y - side / 2.0) / (side / 2.0);
            // The picture's corners lie further than one radius from the centre, where 1 - d is
            // negative; the clamp keeps them at alpha 0, as a negative double has no defined
            // conversion to Uint32.
            const auto alpha = static_cast<Uint32>(255 * std::max(0.0, 1 - d));
            pixels[static_cast<std::size_t>(y) * side + x] = alpha << 24 | 0xfff0c0u;
        }
    return pixels;
}

void BM_TurnPixels(benchmark::State& state) {
    const std::vector<Uint32> source = glow();
    std::vector<Uint32> turned(static_cast<std::size_t>(out) * out);
    SDL_Vertex corners[4];
    turnedQuad(corners, static_cast<Uint8>(state.range(0)));
    for (auto _ : state) {
        engine::turnPixels(source.data(), side, side, corners, turned.data(), out * 4, SDL_Rect{0, 0, out, out});
        benchmark::DoNotOptimize(turned.data());
    }
    // Rate and invert together give elapsed time divided by pixels handled, 90000 for each
    // iteration.
    state.counters["seconds_per_pixel"] =
        benchmark::Counter(double(side) * side * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// 153 is 60 % of 255.
BENCHMARK(BM_TurnPixels)->ArgName("alpha")->Arg(255)->Arg(153);

void BM_TurnBySdlTriangles(benchmark::State& state) {
    // The last argument, 0, leaves a video driver already set in the environment in force.
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no video");
        return;
    }
    SDL_Window* window = SDL_CreateWindow("turn bench", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!renderer) {
        state.SkipWithError("no software renderer");
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return;
    }
    const std::vector<Uint32> pixels = glow();
    SDL_Texture* source = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, side, side);
    SDL_UpdateTexture(source, nullptr, pixels.data(), side * 4);
    // With no blending each pass replaces the pixels it covers, so repeated passes don't build up
    // on one another.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, out, out);
    SDL_SetRenderTarget(renderer, target);
    SDL_Vertex corners[4];
    turnedQuad(corners, static_cast<Uint8>(state.range(0)));
    // Two triangles that share the diagonal from corner 0 to corner 2.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    for (auto _ : state) {
        SDL_RenderGeometry(renderer, source, corners, 4, indices, 6);
        // SDL may queue draw calls; the flush makes the drawing itself happen inside the timed
        // loop.
        SDL_RenderFlush(renderer);
    }
    state.counters["seconds_per_pixel"] =
        benchmark::Counter(double(side) * side * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // Textures go before their renderer, since destroying the renderer frees them too.
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_DestroyTexture(target);
    SDL_DestroyTexture(source);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_TurnBySdlTriangles)->ArgName("alpha")->Arg(255)->Arg(153);

}  // namespace
