#include "engine/render/softwareQuads.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace softwareRasteriser {

namespace {

// The quad a, b, c, d of a fan, when its sides run along the window's axes:
// upright (a to b across) or sideways (a to b down).
struct AxisQuad {
    bool upright = false, sideways = false;
};

AxisQuad axisQuadOf(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, const SDL_Vertex& d) {
    const SDL_FPoint pa = a.position, pb = b.position, pc = c.position, pd = d.position;
    return {pa.y == pb.y && pb.x == pc.x && pc.y == pd.y && pd.x == pa.x,
            pa.x == pb.x && pb.y == pc.y && pc.x == pd.x && pd.y == pa.y};
}

// An upright quad drawn from its top-left corner whose texture, if it has
// one, runs the same way: SDL's rectangle copy of it is exact.
bool isPlainUprightCopy(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, const SDL_Vertex& d,
                        bool textured) {
    const SDL_FPoint pa = a.position, pc = c.position;
    const SDL_FPoint ta = a.tex_coord, tb = b.tex_coord, tc = c.tex_coord, td = d.tex_coord;
    const bool plainTexture = ta.x < tc.x && ta.y < tc.y && ta.y == tb.y && tb.x == tc.x && tc.y == td.y && td.x == ta.x;
    return axisQuadOf(a, b, c, d).upright && pa.x < pc.x && pa.y < pc.y && (!textured || plainTexture);
}

bool sameColour(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

float wholePixel(float value) {
    constexpr float floatError = 1.0f / 256;
    return std::trunc(value + (value < 0 ? -floatError : floatError));
}

bool overflows(const SDL_Vertex* fan, std::size_t count, int textureW, int textureH) {
    double texel = 0;
    for (std::size_t i = 0; i < count; ++i)
        texel = std::max({texel, std::abs(double(fan[i].tex_coord.x)) * textureW,
                          std::abs(double(fan[i].tex_coord.y)) * textureH});
    for (std::size_t i = 1; i + 1 < count; ++i) {
        const SDL_FPoint a = fan[0].position, b = fan[i].position, c = fan[i + 1].position;
        const double doubledArea = double(b.x - a.x) * (c.y - a.y) - double(b.y - a.y) * (c.x - a.x);
        if (4 * std::abs(doubledArea) * std::max(texel, 1.0) >= double(1u << 30)) return true;
    }
    return false;
}

namespace {

bool hasAxisQuad(const SDL_Vertex* fan, std::size_t count) {
    for (std::size_t i = 1; i + 2 < count; ++i) {
        const AxisQuad quad = axisQuadOf(fan[0], fan[i], fan[i + 1], fan[i + 2]);
        if (quad.upright || quad.sideways) return true;
    }
    return false;
}

// The middle of the texel SDL reads at `fraction` of `length` texels. SDL
// draws nothing for a coordinate past the texture's edge, so the edge
// itself stays where it is.
float atTexel(float fraction, int length) {
    const float texel = std::trunc(fraction * static_cast<float>(length));
    if (!(texel >= 0 && texel < static_cast<float>(length))) return fraction;
    return std::min((texel + 0.5f) / static_cast<float>(length), 1.0f);
}

// A plain upright picture SDL copies as a rectangle: from the corner and
// the size, each cut down to whole pixels, of the texels its coordinates
// fall in.
bool toCopiedPixels(SDL_Vertex* quad, int textureW, int textureH) {
    const SDL_FPoint from = quad[0].position, to = quad[2].position;
    const float x = std::trunc(from.x), y = std::trunc(from.y);
    const float w = std::trunc(to.x - from.x), h = std::trunc(to.y - from.y);
    if (!(w >= 1 && h >= 1)) return false;
    const SDL_FPoint corners[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    for (int i = 0; i < 4; ++i) {
        quad[i].position = corners[i];
        quad[i].tex_coord = SDL_FPoint{atTexel(quad[i].tex_coord.x, textureW), atTexel(quad[i].tex_coord.y, textureH)};
    }
    return true;
}

}  // namespace

bool toDrawnPixels(SDL_Vertex* fan, std::size_t count, int textureW, int textureH) {
    constexpr std::size_t most = 64;
    if (count == 4 && textureW > 0 && textureH > 0 && isPlainUprightCopy(fan[0], fan[1], fan[2], fan[3], true))
        return toCopiedPixels(fan, textureW, textureH);
    if (count < 3 || count > most || hasAxisQuad(fan, count)) return false;
    SDL_Vertex drawn[most];
    for (std::size_t i = 0; i < count; ++i) {
        drawn[i] = fan[i];
        drawn[i].position = SDL_FPoint{std::trunc(fan[i].position.x), std::trunc(fan[i].position.y)};
        if (textureW > 0 && textureH > 0)
            drawn[i].tex_coord = SDL_FPoint{atTexel(fan[i].tex_coord.x, textureW), atTexel(fan[i].tex_coord.y, textureH)};
    }
    if (hasAxisQuad(drawn, count)) return false;
    std::copy(drawn, drawn + count, fan);
    return true;
}

bool stretchesAsRectangle(SDL_Texture* texture, const SDL_Vertex* v, std::size_t count) {
    if (!texture) return false;  // a filled rectangle clips exactly
    int textureW = 0, textureH = 0;
    bool queried = false;
    for (std::size_t i = 1; i + 2 < count; ++i) {
        const SDL_Vertex& a = v[0];
        const SDL_Vertex& b = v[i];
        const SDL_Vertex& c = v[i + 1];
        const SDL_Vertex& d = v[i + 2];
        const SDL_FPoint pa = a.position, pc = c.position;
        const auto [upright, sideways] = axisQuadOf(a, b, c, d);
        if (!upright && !sideways) continue;
        if (!sameColour(a.color, b.color) || !sameColour(a.color, c.color) || !sameColour(a.color, d.color))
            continue;
        if (!queried) {
            if (SDL_QueryTexture(texture, nullptr, nullptr, &textureW, &textureH) != 0) return true;
            queried = true;
        }
        // The copy SDL would make, from one corner to the opposite one.
        const int sx = static_cast<int>(a.tex_coord.x * textureW), sy = static_cast<int>(a.tex_coord.y * textureH);
        const int sw = std::abs(static_cast<int>(c.tex_coord.x * textureW - sx));
        const int sh = std::abs(static_cast<int>(c.tex_coord.y * textureH - sy));
        const int dw = std::abs(static_cast<int>(pc.x - pa.x)), dh = std::abs(static_cast<int>(pc.y - pa.y));
        if (sw != dw || sh != dh) return true;
    }
    return false;
}

namespace {

// Two triangles of the fan that SDL would take for a rectangle copy stay
// triangles, unless they are a plain upright picture, which the copy draws
// right. Pieces of a picture cut up always stay triangles: copies of pieces
// would be sampled apart from their neighbours.
void keepTurnedQuadsAsTriangles(SDL_Vertex* fan, std::size_t count, bool textured, bool pieces) {
    for (std::size_t i = 1; i + 2 < count; ++i) {
        const SDL_Vertex& a = fan[0];
        const SDL_Vertex& b = fan[i];
        const SDL_Vertex& c = fan[i + 1];
        const SDL_Vertex& d = fan[i + 2];
        const auto [upright, sideways] = axisQuadOf(a, b, c, d);
        if (!upright && !sideways) continue;
        const bool plain = isPlainUprightCopy(a, b, c, d, textured);
        if (!plain || pieces) fan[i + 1].position.x += offTheRectangle;
    }
}

// A quad that is a plain upright picture, started at another corner (as
// clipping by a mask may leave it), is turned round to start at its top
// left, so SDL draws it as the rectangle copy it is. False: not such a quad,
// left as it was.
bool startAsUprightCopy(SDL_Vertex* fan, std::size_t count) {
    if (count != 4) return false;
    std::size_t topLeft = 0;
    for (std::size_t i = 1; i < 4; ++i)
        if (fan[i].position.x + fan[i].position.y < fan[topLeft].position.x + fan[topLeft].position.y) topLeft = i;
    std::rotate(fan, fan + topLeft, fan + 4);
    if (isPlainUprightCopy(fan[0], fan[1], fan[2], fan[3], true)) return true;
    std::rotate(fan, fan + (4 - topLeft) % 4, fan + 4);
    return false;
}

}  // namespace

}  // namespace softwareRasteriser

using namespace softwareRasteriser;

SoftwareQuads::SoftwareQuads(SDL_Renderer* renderer, TextureSerials& serials, std::size_t turnedCopyBytes)
    : scaledCopies_(renderer, serials),
      sourcePixels_(renderer),
      turnedCopies_(renderer, serials, sourcePixels_, turnedCopyBytes),
      exactTurns_(renderer, serials, sourcePixels_) {}

void SoftwareQuads::forget(SDL_Texture* texture) {
    scaledCopies_.forget(texture);
    turnedCopies_.forget(texture);
    exactTurns_.forget(texture);
    sourcePixels_.forget(texture);
}

void SoftwareQuads::dropUnused(std::uint64_t frame) {
    // A stretched copy is worth keeping while its size is drawn; a couple of
    // seconds unused and it is probably an animation's passing size. Turned
    // copies come back with the angles: kept as long as pictures.
    constexpr std::uint64_t keepStretchedFrames = 120, keepTurnedFrames = 1800;
    scaledCopies_.dropUnusedSince(frame > keepStretchedFrames ? frame - keepStretchedFrames : 0);
    turnedCopies_.dropUnusedSince(frame > keepTurnedFrames ? frame - keepTurnedFrames : 0);
    // A scratch, and the pixels pictures are turned from, serve pictures
    // turning now; the sweep after they stop lets them go.
    exactTurns_.dropUnusedSince(frame > keepStretchedFrames ? frame - keepStretchedFrames : 0);
    sourcePixels_.dropUnusedSince(frame > keepStretchedFrames ? frame - keepStretchedFrames : 0);
}

void SoftwareQuads::add(const Polygon& polygon, QuadFrame& frame) {
    if (polygon.count < 3 || outsideWindow(polygon.points, polygon.count, frame.windowW, frame.windowH)) return;
    Size size;
    if (polygon.texture && SDL_QueryTexture(polygon.texture.texture, nullptr, nullptr, &size.w, &size.h) != 0)
        size = Size{};
    Rectangle rectangle;
    switch (classify(polygon, frame, size)) {
        case Kind::upright:
            if (stretchedCopy(polygon, size, frame)) return;
            if (frame.clips.empty() && rectangleOf(polygon.points, size, rectangle)) {
                rectangleCopy(rectangle, polygon.texture, frame);
                return;
            }
            break;
        case Kind::rectangle:
            rectangleOf(polygon.points, size, rectangle);
            rectangleCopy(rectangle, polygon.texture, frame);
            return;
        case Kind::turned:
            if (turnedCopy(polygon, frame)) return;
            break;
        case Kind::triangles: break;
    }
    triangles(polygon, size, frame);
}

SoftwareQuads::Kind SoftwareQuads::classify(const Polygon& polygon, const QuadFrame& frame, Size size) const {
    if (polygon.form == Polygon::Form::upright && size.w > 0) return Kind::upright;
    Rectangle unused;
    if (polygon.texture && size.w > 0 && polygon.count == 4 && frame.clips.empty() &&
        rectangleOf(polygon.points, size, unused))
        return Kind::rectangle;
    if (polygon.form == Polygon::Form::turned && size.w > 0) return Kind::turned;
    return Kind::triangles;
}

// The corners make an upright rectangle (to within a thousandth of a pixel)
// of one colour whose texture runs along its sides, either way.
bool SoftwareQuads::rectangleOf(const WindowVertex* corners, Size size, Rectangle& out) {
    constexpr double same = 1e-3;
    auto near = [](double a, double b) { return std::abs(a - b) < same; };
    for (int i = 0; i < 4; ++i) {
        const WindowVertex& a = corners[i];
        const WindowVertex& b = corners[(i + 1) % 4];
        const bool alongX = near(a.y, b.y) && near(a.v, b.v), alongY = near(a.x, b.x) && near(a.u, b.u);
        if (!(alongX || alongY) || a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a) return false;
    }
    const WindowVertex* left = &corners[0];
    const WindowVertex* top = &corners[0];
    double right = corners[0].x, bottom = corners[0].y;
    for (int i = 1; i < 4; ++i) {
        if (corners[i].x < left->x) left = &corners[i];
        if (corners[i].y < top->y) top = &corners[i];
        right = std::max(right, corners[i].x);
        bottom = std::max(bottom, corners[i].y);
    }
    double uRight = left->u, vBottom = top->v;
    for (int i = 0; i < 4; ++i) {
        if (near(corners[i].x, right)) uRight = corners[i].u;
        if (near(corners[i].y, bottom)) vBottom = corners[i].v;
    }
    const auto texel = [](double fraction, int length) { return static_cast<int>(std::lround(fraction * length)); };
    const int x0 = texel(std::min(left->u, uRight), size.w), x1 = texel(std::max(left->u, uRight), size.w);
    const int y0 = texel(std::min(top->v, vBottom), size.h), y1 = texel(std::max(top->v, vBottom), size.h);
    out.area = SDL_Rect{x0, y0, std::max(x1 - x0, 1), std::max(y1 - y0, 1)};
    out.place = SDL_FRect{static_cast<float>(left->x), static_cast<float>(top->y),
                          static_cast<float>(right - left->x), static_cast<float>(bottom - top->y)};
    out.flip = static_cast<SDL_RendererFlip>((left->u > uRight ? SDL_FLIP_HORIZONTAL : 0) |
                                             (top->v > vBottom ? SDL_FLIP_VERTICAL : 0));
    out.color = toSdl(corners[0]).color;
    return true;
}

// SDL's software renderer draws an upright rectangle copy exactly, and never
// as triangles: a picture of 1536 x 2340 drawn mirrored across a third of the
// screen as triangles overflowed it. Stretched as SDL would stretch it, the
// copy must be drawn whole.
void SoftwareQuads::rectangleCopy(const Rectangle& rectangle, SerialTexture texture, QuadFrame& frame) {
    const SDL_FRect place{wholePixel(rectangle.place.x), wholePixel(rectangle.place.y), wholePixel(rectangle.place.w),
                          wholePixel(rectangle.place.h)};
    const bool stretched = static_cast<int>(place.w) != rectangle.area.w || static_cast<int>(place.h) != rectangle.area.h;
    frame.list.addCopy(texture, place, rectangle.color, frame.windowW, frame.windowH, stretched, rectangle.area,
                       rectangle.flip);
}

// SDL draws an upright picture at another size than its own as a copy of
// the texture area under it, both rectangles cut down to whole pixels; the
// stretched copy is drawn 1:1 to the very same pixels. Mirrored pictures
// it would rasterise as triangles; their copy is mirrored as well. Under an
// upright mask, the part of the copy (or of the picture, at its own size)
// inside it is copied 1:1: the same pixels as the whole picture there,
// whatever part of it the mask leaves, and no stretching on every frame.
bool SoftwareQuads::stretchedCopy(const Polygon& polygon, Size size, QuadFrame& frame) {
    const WindowVertex* corners = polygon.points;
    SDL_Rect mask{};
    const bool masked = !frame.clips.empty() && !frame.clips.contain(corners, 4);
    if (masked && !frame.clips.uprightPixels(mask)) return false;
    const SDL_Vertex first = toSdl(corners[0]), last = toSdl(corners[2]);
    const float left = std::min(first.position.x, last.position.x), top = std::min(first.position.y, last.position.y);
    ScaledCopies::Look look{};
    auto texel = [](float fraction, int length) { return static_cast<int>(wholePixel(fraction * length)); };
    look.area = SDL_Rect{texel(first.tex_coord.x, size.w), texel(first.tex_coord.y, size.h), 0, 0};
    look.area.w = texel(last.tex_coord.x, size.w) - look.area.x;
    look.area.h = texel(last.tex_coord.y, size.h) - look.area.y;
    look.width = static_cast<int>(wholePixel(std::max(first.position.x, last.position.x) - left));
    look.height = static_cast<int>(wholePixel(std::max(first.position.y, last.position.y) - top));
    const bool mirroredX = first.position.x > last.position.x, mirroredY = first.position.y > last.position.y;
    look.flip = static_cast<SDL_RendererFlip>((mirroredX ? SDL_FLIP_HORIZONTAL : 0) | (mirroredY ? SDL_FLIP_VERTICAL : 0));
    const bool ownSize = look.flip == SDL_FLIP_NONE && look.width == look.area.w && look.height == look.area.h;
    if (ownSize && !masked) return false;  // SDL copies it 1:1 already
    if (look.area.w <= 0 || look.area.h <= 0 || look.width <= 0 || look.height <= 0) return false;
    SerialTexture texture = polygon.texture;
    SDL_Rect source = look.area;
    if (!ownSize) {
        texture = scaledCopies_.find(polygon.texture.texture, look, frame.number);
        if (!texture) return false;
        source = SDL_Rect{0, 0, look.width, look.height};
    }
    const SDL_Rect whole{static_cast<int>(wholePixel(left)), static_cast<int>(wholePixel(top)), look.width,
                         look.height};
    SDL_Rect shown = whole;
    if (masked && !SDL_IntersectRect(&whole, &mask, &shown)) return true;  // all of it masked
    source = SDL_Rect{source.x + shown.x - whole.x, source.y + shown.y - whole.y, shown.w, shown.h};
    const bool wholeCopy = !ownSize && shown.w == whole.w && shown.h == whole.h;
    frame.list.addCopy(texture,
                       SDL_FRect{static_cast<float>(shown.x), static_cast<float>(shown.y), static_cast<float>(shown.w),
                                 static_cast<float>(shown.h)},
                       first.color, frame.windowW, frame.windowH, false, wholeCopy ? SDL_Rect{} : source);
    return true;
}

// Turned copies are placed by their centre, rounded to a whole pixel.
bool SoftwareQuads::turnedCopy(const Polygon& polygon, QuadFrame& frame) {
    if (!frame.clips.empty() && !frame.clips.contain(polygon.points, 4)) return false;
    SDL_Vertex quad[4];
    for (int i = 0; i < 4; ++i) quad[i] = toSdl(polygon.points[i]);
    // A copy drawn tinted or faded goes through SDL's generic modulating
    // blitter, which costs more a pixel than turning the picture afresh
    // with its colour applied and blending that plainly (and a faded glow
    // turning with the crucifix would make copies it hardly draws again).
    const SDL_Color colour = quad[0].color;
    if (colour.r != 255 || colour.g != 255 || colour.b != 255 || colour.a != 255)
        return exactTurn(polygon, quad, frame);
    const TurnedCopies::Placed placed = turnedCopies_.find(polygon.texture.texture, quad, frame.number);
    if (!placed.texture) return exactTurn(polygon, quad, frame);
    if (placed.borrowed) frame.wantsAnotherFrame = true;  // to show the picture's own copy
    ++frame.turnedCopies;
    if (placed.source.w <= 0) return true;  // wholly clear: nothing to blend
    frame.list.addCopy(placed.texture, placed.dest, colour, frame.windowW, frame.windowH, false, placed.source);
    frame.list.outlineLast(placed.outline, 4);
    return true;
}

// Turned by our own code, its colour already in its pixels: blended
// unmodulated, by SDL's fast path.
bool SoftwareQuads::exactTurn(const Polygon& polygon, const SDL_Vertex (&quad)[4], QuadFrame& frame) {
    if (!turnedCopies_.enabled()) return false;
    const ExactTurns::Placed placed =
        exactTurns_.turn(polygon.texture.texture, quad, frame.windowW, frame.windowH, frame.number);
    if (!placed.texture) return false;
    ++frame.exactTurns;
    if (placed.source.w <= 0) return true;  // wholly clear: nothing to blend
    frame.list.addCopy(placed.texture, placed.dest, SDL_Color{255, 255, 255, 255}, frame.windowW, frame.windowH, false,
                       placed.source);
    // Clear outside the picture's own corners.
    const SDL_FPoint outline[4] = {quad[0].position, quad[1].position, quad[2].position, quad[3].position};
    frame.list.outlineLast(outline, 4);
    return true;
}

// A large picture drawn as triangles would overflow the rasteriser: the
// settings scroll's paper, clipped by its mask while it scrolls, does at
// 540 x 960 already. Such a polygon is drawn as the rectangle copy it may
// be, which never reaches the rasteriser, or else cut into pieces that fit,
// with room to spare.
void SoftwareQuads::triangles(const Polygon& polygon, Size size, QuadFrame& frame) {
    const WindowVertex* points = polygon.points;
    std::size_t count = polygon.count;
    if (!frame.clips.empty()) {
        if (!frame.clips.clip(points, count, clipped_)) return;
        points = clipped_.data();
        count = clipped_.size();
    }
    fan_.clear();
    for (std::size_t i = 0; i < count; ++i) fan_.push_back(toSdl(points[i]));
    if (polygon.texture && size.w > 0 && overflows(fan_.data(), count, size.w, size.h) &&
        !startAsUprightCopy(fan_.data(), count)) {
        inPieces(polygon.texture, size, std::vector<WindowVertex>(points, points + count), 0, frame);
        return;
    }
    addFan(polygon.texture, size, count, false, frame);
}

// Halves across the longer side until each piece fits.
void SoftwareQuads::inPieces(SerialTexture texture, Size size, const std::vector<WindowVertex>& polygon, int depth,
                             QuadFrame& frame) {
    if (polygon.size() < 3) return;
    fan_.clear();
    for (const WindowVertex& p : polygon) fan_.push_back(toSdl(p));
    if (depth >= 16 || !overflows(fan_.data(), fan_.size(), size.w, size.h)) {
        addFan(texture, size, polygon.size(), true, frame);
        return;
    }
    double minX = polygon[0].x, maxX = minX, minY = polygon[0].y, maxY = minY;
    for (const WindowVertex& p : polygon) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const bool acrossX = maxX - minX >= maxY - minY;
    const double middle = acrossX ? (minX + maxX) / 2 : (minY + maxY) / 2;
    auto side = [&](const WindowVertex& p) { return (acrossX ? p.x : p.y) - middle; };
    std::vector<WindowVertex> low, high;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const WindowVertex& a = polygon[i];
        const WindowVertex& b = polygon[(i + 1) % polygon.size()];
        const double da = side(a), db = side(b);
        if (da <= 0) low.push_back(a);
        if (da >= 0) high.push_back(a);
        if ((da < 0 && db > 0) || (da > 0 && db < 0)) {
            const WindowVertex cut = between(a, b, da / (da - db));
            low.push_back(cut);
            high.push_back(cut);
        }
    }
    inPieces(texture, size, low, depth + 1, frame);
    inPieces(texture, size, high, depth + 1, frame);
}

void SoftwareQuads::addFan(SerialTexture texture, Size size, std::size_t count, bool piece, QuadFrame& frame) {
    // A plain upright picture cut by a mask is drawn as the rectangle copy it
    // is, whichever corner the cut left first.
    if (texture && count == 4) startAsUprightCopy(fan_.data(), count);
    toDrawnPixels(fan_.data(), count, texture ? size.w : 0, texture ? size.h : 0);
    keepTurnedQuadsAsTriangles(fan_.data(), count, static_cast<bool>(texture), piece);
    frame.list.addFan(texture, fan_.data(), count, frame.windowW, frame.windowH,
                      stretchesAsRectangle(texture.texture, fan_.data(), count));
}

}  // namespace engine
