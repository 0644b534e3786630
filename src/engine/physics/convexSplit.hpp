#pragma once
// Box2D polygons are convex with at most eight vertices; artwork outlines
// (a crucifix, a message board) are neither. This turns any simple outline
// into convex pieces that Box2D accepts.
#include <cstddef>
#include <vector>

#include "engine/display/transform.hpp"

namespace engine {

using Outline = std::vector<Point>;

// Pieces of at most maxVertices (at least 3) that together cover the outline.
// Repeated points (closer than minEdge), collinear points and spikes are
// dropped first; an outline left with fewer than three points or without
// area gives no piece, as does one with a non-finite coordinate. An outline
// that crosses itself has no proper split: its convex hull stands in for it.
// Every piece is wound the same way (positive shoelace area).
std::vector<Outline> splitIntoConvex(const Outline& outline, std::size_t maxVertices = 8,
                                     double minEdge = 0.5);

// Twice the signed area (shoelace); positive for the winding the pieces use.
double doubleSignedArea(const Outline& outline);
bool isConvex(const Outline& outline);

}  // namespace engine
