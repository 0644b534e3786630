#pragma once
// Where the user is in a chaplet, in a few quiet words: the mystery (or the
// decade, or the Crown's group) and the bead within it ("3º mistério · 7/10"),
// the litany's line, the opening or the closing prayers. The prayer screen
// shows it under the step button and the home screen's Continue says where
// it goes on.
//
// A kind's step list groups its beads as its chain does: a group starts every
// `stride` beads from `firstBead`, and its small beads are numbered from
// `firstSmall` places into the group. A step without a bead belongs to the
// bead it follows (Liberation's invocations after each bead's first, the
// rosary's Glory Be after its tenth Hail Mary); a mystery's announcement
// belongs to its mystery.
#include <string>

#include "content/chapletSequence.hpp"

namespace terco::content {

enum class PlacePart { none, opening, group, litany, closing };

struct Place {
    PlacePart part = PlacePart::none;
    int group = 0;        // 1-based, for PlacePart::group
    int bead = 0;         // the small bead within the group, 0 on any other step
    int beadsInGroup = 0;
    int litanyLine = 0, litanyLines = 0;
};

// Step `position` (1-based) of `steps`, a step list of chaplet kind 1..4.
Place placeOf(const Sequence& steps, int position, int tipoTerco);
// The place in words of language 1..4; empty for PlacePart::none.
std::string placeCaption(const Place& place, int tipoTerco, int language);
// What the quiet line says while the chaplet waits after the offering.
std::string intentionsCaption(int language);
// The end screen's two choices: to pray the chaplet again, to go home.
std::string prayAgainCaption(int language);
std::string goHomeCaption(int language);

}  // namespace terco::content
