#pragma once
// Copies of pictures already turned, at whole degrees.
//
// SDL's software renderer draws a turned picture as two textured triangles,
// pixel by pixel through its slowest path: the swinging chain's 305 links,
// beads and crucifix were two fifths of the frame. A copy turned once and
// then copied 1:1 is a plain blend of its pixels. The angle is rounded to
// the nearest degree and the copy's corner to a whole pixel, which the eye
// cannot tell from the exact picture (half a degree moves the tip of the
// 500-unit crucifix by about a pixel at the usual scale).
//
// A look (picture, size, angle) gets a copy the second time it is asked for
// within ten seconds: the swinging chain's links come back to the same
// angles all the time. A look whose copies are drawn hardly more than once
// each (a glow spinning with the crucifix, passing each angle on its way)
// costs more copied than drawn as it is, and makes none for a while (see
// Turns::worthCopying). Until there is a copy a small picture
// may borrow the copy of a neighbouring degree (see nearby()). Copies are kept while
// drawn; the least recently drawn go once they take too much memory.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/sourcePixels.hpp"
#include "engine/render/textureSerials.hpp"

namespace engine {

class TurnedCopies {
public:
    // mostBytes: the memory the copies may take together; `sources`: where
    // the pictures' pixels are read from to turn them, which must outlive
    // this.
    TurnedCopies(SDL_Renderer* renderer, TextureSerials& serials, SourcePixels& sources, std::size_t mostBytes)
        : renderer_(renderer), serials_(serials), sources_(sources), mostBytes_(mostBytes) {}
    ~TurnedCopies();
    TurnedCopies(const TurnedCopies&) = delete;
    TurnedCopies& operator=(const TurnedCopies&) = delete;

    struct Placed {
        SerialTexture texture;
        SDL_FRect dest{};       // whole pixels: where the copy's part `source` goes
        SDL_Rect source{};      // the part of the copy that is not clear; empty when none is
        bool borrowed = false;  // a neighbouring degree's copy: its own comes on the next request
        SDL_FPoint outline[4]{};  // the turned picture's corners within dest: outside, the copy is clear
    };
    // The picture `source` drawn as the quad `corners` (window pixels, in
    // the order top-left, top-right, bottom-right, bottom-left of the
    // picture, with their texture coordinates), as a turned copy; an empty
    // Placed when the quad is skewed, the look is new, or this frame has
    // made enough copies.
    Placed find(SDL_Texture* source, const SDL_Vertex (&corners)[4], std::uint64_t frame);
    // Call before destroying `source` (and forget it in the SourcePixels).
    void forget(SDL_Texture* source);
    void dropUnusedSince(std::uint64_t oldestKept);
    std::size_t bytes() const { return bytes_; }
    // Off: find() finds nothing.
    void setEnabled(bool on) { enabled_ = on; }
    bool enabled() const { return enabled_; }
    void setMostBytes(std::size_t mostBytes) { mostBytes_ = mostBytes; }

    // What the copies bought so far, for benchmarks.
    struct Stats {
        std::uint64_t asked = 0;     // turned pictures looked up
        std::uint64_t own = 0;       // drawn from their own degree's copy
        std::uint64_t borrowed = 0;  // drawn from a neighbouring degree's
        std::size_t peakBytes = 0;
    };
    const Stats& stats() const { return stats_; }

private:
    // One picture at one drawn size; its copies go by whole degree.
    struct Look {
        SDL_Texture* source = nullptr;
        SDL_Rect area{};        // texture pixels
        int width4 = 0, height4 = 0;  // the drawn size in quarter pixels
        bool mirrored = false;
        bool operator==(const Look& other) const;
    };
    struct LookHash {
        std::size_t operator()(const Look& look) const;
    };
    struct Copy {
        SerialTexture texture;
        int width = 0, height = 0;
        SDL_FPoint outline[4]{};  // where the picture's corners went, in the copy's pixels
        SDL_Rect shown{};         // the part that is not clear, in the box width x height
        bool inPart = false;      // the texture holds just that part (else the whole box)
        std::size_t bytes = 0;    // the texture's
        std::uint64_t lastUsed = 0;
        std::uint64_t askedAt = 0;  // without a copy: the frame it was last asked for, 0 never
    };
    // A look's copies, by whole degree, and whether they are drawn again
    // enough to pay for their making.
    struct Turns {
        std::array<Copy, 360> byDegree;
        std::uint64_t judgedSince = 0;  // the frame the counts below start at
        std::uint32_t made = 0, drawn = 0;
        Copy& operator[](std::size_t degree) { return byDegree[degree]; }
        bool worthCopying(std::uint64_t frame);
    };

    Turns& turnsOf(const Look& look);
    Copy* nearby(Turns& turns, double degrees, double radius);
    Copy make(const Look& look, int degrees, const SDL_Vertex (&corners)[4], std::uint64_t frame);
    SDL_Texture* turnedByTriangles(const Look& look, SDL_Vertex (&quad)[4], int w, int h);
    void destroy(Copy& copy);
    void makeRoom(std::size_t wanted);
    template <class Drop>
    void eraseLooks(Drop drop);

    SDL_Renderer* renderer_;
    TextureSerials& serials_;
    SourcePixels& sources_;
    std::vector<Uint32> turning_;  // a copy being made, before its clear margins go
    std::size_t mostBytes_;
    std::unordered_map<Look, std::unique_ptr<Turns>, LookHash> looks_;
    // Consecutive pictures of a chain are mostly of one look: found again
    // without hashing.
    Look lastLook_;
    Turns* lastTurns_ = nullptr;
    std::size_t bytes_ = 0;
    bool enabled_ = true;
    Stats stats_;
    std::uint64_t budgetFrame_ = 0;
    long long pixelsMadeThisFrame_ = 0;
};

}  // namespace engine
