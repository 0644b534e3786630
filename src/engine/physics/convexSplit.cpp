/*
 * Cuts an outline into convex pieces with a limited number of points. The outline is first cleaned
 * and, if its area is negative, reversed. It is returned whole if isConvex accepts it and it is
 * small enough; otherwise it is cut into triangles, which are merged again while the unions stay
 * convex and within the limit. When cutting gives nothing, the convex hull is tried instead. The
 * turn tests all depend on the positive order that cleaning sets up.
 */
#include "engine/physics/convexSplit.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {
namespace {

using Cycle = std::vector<std::size_t>;  // indices into the cleaned outline

// Twice the signed area of the triangle o, a, b, positive when it turns from the x axis towards
// the y axis. For (0,0), (2,0), (0,3) it is 6.
double cross(Point o, Point a, Point b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// A turn counts as straight when the triangle it spans is a sliver: its
// height over the longer edge is below a millionth of that edge.
bool isStraight(Point a, Point b, Point c) {
    const double longest = std::max(distance(a, b), distance(b, c));
    // cross equals edge times height, hence the square: with a longest edge of 100, a height up to
    // 0.0001 counts as straight. A spike that doubles back on itself does too.
    return std::abs(cross(a, b, c)) <= 1e-6 * longest * longest;
}

bool allFinite(const Outline& outline) {
    return std::all_of(outline.begin(), outline.end(),
                       [](Point p) { return std::isfinite(p.x) && std::isfinite(p.y); });
}

// Measures from the last kept point, so a run of tiny steps is thinned and not lost: with minEdge
// 1, points at x = 0, 0.6 and 1.2 leave 0 and 1.2. The second loop applies the same limit to the
// closing edge.
Outline withoutRepeats(const Outline& outline, double minEdge) {
    Outline kept;
    for (Point p : outline)
        if (kept.empty() || distance(kept.back(), p) >= minEdge) kept.push_back(p);
    while (kept.size() > 1 && distance(kept.front(), kept.back()) < minEdge) kept.pop_back();
    return kept;
}

// Removing a point changes the turns at its neighbours, and the loop steps past the point that
// slides into its place. Passes therefore repeat until one removes nothing.
Outline withoutStraightTurns(Outline outline) {
    bool removed = true;
    while (removed && outline.size() >= 3) {
        removed = false;
        for (std::size_t i = 0; i < outline.size() && outline.size() >= 3; ++i) {
            const std::size_t n = outline.size();
            if (isStraight(outline[(i + n - 1) % n], outline[i], outline[(i + 1) % n])) {
                outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i));
                removed = true;
            }
        }
    }
    return outline;
}

Outline cleaned(const Outline& outline, double minEdge) {
    Outline points = withoutStraightTurns(withoutRepeats(outline, minEdge));
    if (points.size() < 3) return {};
    // The steps after this take only positive turns as convex. The square (0,0), (0,1), (1,1),
    // (1,0) sums to -2 and is reversed.
    if (doubleSignedArea(points) < 0) std::reverse(points.begin(), points.end());
    return points;
}

bool isConvexTurn(Point a, Point b, Point c) { return cross(a, b, c) > 0 && !isStraight(a, b, c); }

bool isInsideOrOn(Point p, Point a, Point b, Point c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

// A corner can be cut off when it turns convexly and no other remaining vertex lies in or on its
// triangle; otherwise the cut could leave the outline. Its own three vertices are skipped because
// they would always count as "on".
bool isEar(const Outline& points, const Cycle& remaining, std::size_t at) {
    const std::size_t n = remaining.size();
    const std::size_t prev = remaining[(at + n - 1) % n], here = remaining[at], next = remaining[(at + 1) % n];
    const Point a = points[prev], b = points[here], c = points[next];
    if (!isConvexTurn(a, b, c)) return false;
    for (std::size_t index : remaining) {
        if (index == prev || index == here || index == next) continue;
        if (isInsideOrOn(points[index], a, b, c)) return false;
    }
    return true;
}

// Ear clipping; nothing when the outline crosses itself and no ear is left.
std::optional<std::vector<Cycle>> triangulate(const Outline& points) {
    // Each round cuts one vertex, so n points give n - 2 triangles. Erasing keeps the order, so
    // neighbouring triangles run along their shared edge in opposite directions, which
    // joinedAcross looks for.
    Cycle remaining(points.size());
    for (std::size_t i = 0; i < remaining.size(); ++i) remaining[i] = i;
    std::vector<Cycle> triangles;
    while (remaining.size() > 3) {
        const std::size_t n = remaining.size();
        std::size_t at = 0;
        while (at < n && !isEar(points, remaining, at)) ++at;
        if (at == n) return std::nullopt;
        triangles.push_back({remaining[(at + n - 1) % n], remaining[at], remaining[(at + 1) % n]});
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(at));
    }
    triangles.push_back(remaining);
    return triangles;
}

Outline pointsOf(const Outline& points, const Cycle& cycle) {
    Outline result;
    for (std::size_t index : cycle) result.push_back(points[index]);
    return result;
}

// The union of two pieces that share the edge u->v in `a` (v->u in `b`).
std::optional<Cycle> joinedAcross(const Cycle& a, const Cycle& b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::size_t u = a[i], v = a[(i + 1) % a.size()];
        for (std::size_t j = 0; j < b.size(); ++j) {
            if (b[j] != v || b[(j + 1) % b.size()] != u) continue;
            Cycle joined;
            // Walks a from v round to u, then adds b without its two shared vertices. For a = 0 1
            // 2 and b = 0 2 3 the shared edge is 2->0 and the result is 0 1 2 3.
            for (std::size_t k = 0; k < a.size(); ++k) joined.push_back(a[(i + 1 + k) % a.size()]);
            for (std::size_t k = 2; k < b.size(); ++k) joined.push_back(b[(j + k) % b.size()]);
            return joined;
        }
    }
    return std::nullopt;
}

// Hertel-Mehlhorn: merge neighbours while the union stays convex and small.
std::vector<Cycle> mergedPieces(const Outline& points, std::vector<Cycle> pieces, std::size_t maxVertices) {
    // Pieces of p and q vertices join into p + q - 2, so two triangles give four. The search
    // restarts after each merge because the list has changed, and it ends because each merge
    // leaves one piece fewer.
    bool merged = true;
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i < pieces.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < pieces.size() && !merged; ++j) {
                const auto joined = joinedAcross(pieces[i], pieces[j]);
                if (!joined || joined->size() > maxVertices || !isConvex(pointsOf(points, *joined))) continue;
                pieces[i] = *joined;
                pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
            }
        }
    }
    return pieces;
}

// Andrew's monotone chain: one pass over the sorted points builds one side of the hull, the pass
// back builds the other. Points on a straight line are popped too. The input must not be empty;
// splitIntoConvex passes at least three points.
Outline convexHull(Outline points) {
    std::sort(points.begin(), points.end(),
              [](Point a, Point b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    Outline hull(points.size() * 2);
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    // The last point is already in the hull, so this pass starts one before it, and lower keeps it
    // from popping the first side.
    for (std::size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0) --k;
        hull[k++] = points[i - 1];
    }
    // The way back ends on the starting point again, so that copy is dropped.
    hull.resize(k > 0 ? k - 1 : 0);
    return hull;
}

// True only when each edge has its ends strictly on both sides of the other. A zero means an end
// lies on the other's line, so mere touching does not count.
bool edgesCross(Point a, Point b, Point c, Point d) {
    const double abc = cross(a, b, c), abd = cross(a, b, d), cda = cross(c, d, a), cdb = cross(c, d, b);
    return ((abc > 0) != (abd > 0)) && ((cda > 0) != (cdb > 0)) && abc != 0 && abd != 0 && cda != 0 && cdb != 0;
}

bool crossesItself(const Outline& points) {
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
            if (edgesCross(points[i], points[(i + 1) % n], points[j], points[(j + 1) % n])) return true;
        }
    return false;
}

// An empty result tells the caller to try the hull. A convex outline with too many points is cut
// up as well.
std::vector<Outline> split(const Outline& points, std::size_t maxVertices) {
    if (isConvex(points) && points.size() <= maxVertices) return {points};
    if (crossesItself(points)) return {};
    const auto triangles = triangulate(points);
    if (!triangles) return {};
    std::vector<Outline> result;
    for (const Cycle& piece : mergedPieces(points, *triangles, maxVertices)) result.push_back(pointsOf(points, piece));
    return result;
}

}  // namespace

// The shoelace sum: positive when the points turn from the x axis towards the y axis, and 0 for an
// empty outline.
double doubleSignedArea(const Outline& outline) {
    double sum = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Point a = outline[i], b = outline[(i + 1) % outline.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

// Strict on purpose of the turn test: a straight corner fails, and so does a convex outline listed
// in negative order.
bool isConvex(const Outline& outline) {
    const std::size_t n = outline.size();
    if (n < 3) return false;
    for (std::size_t i = 0; i < n; ++i)
        if (!isConvexTurn(outline[(i + n - 1) % n], outline[i], outline[(i + 1) % n])) return false;
    return true;
}

std::vector<Outline> splitIntoConvex(const Outline& outline, std::size_t maxVertices, double minEdge) {
    // No polygon has fewer than three points, so a lower limit is raised.
    maxVertices = std::max<std::size_t>(maxVertices, 3);
    if (!allFinite(outline)) return {};
    const Outline points = cleaned(outline, minEdge);
    if (points.empty()) return {};
    auto pieces = split(points, maxVertices);
    if (pieces.empty()) {
        // The hull joins points that were not neighbours before, so short edges can appear anew.
        // It also fills the outline's notches, so the pieces may cover more than the outline did.
        const Outline hull = cleaned(convexHull(points), minEdge);
        if (!hull.empty()) pieces = split(hull, maxVertices);
    }
    return pieces;
}

}  // namespace engine
