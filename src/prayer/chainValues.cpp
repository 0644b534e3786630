#include "prayer/chainValues.hpp"

namespace terco::chainValues {

const ChainValues rosary{};

const ChainValues mercy{
    .large = "blue",
    .small = "white",
    .smallLateAfter = 28,
    .smallLate = "red",
};

// Hinged, light and held by nothing: it falls onto the crowns and the floor
// and rests there. Each hinge bends at most 10 degrees either way from the
// angle it was built at, some 70 degrees over the seven joints between two
// beads, so the loop's sides hang and its top stays across the crowns. At 0
// the loop is one rigid frame; at 15 the first kick throws it off the crowns
// into a heap on the floor, which then slides for over a minute; at 20 and
// more it never stays on them at all. Measured at 10: asleep 14.5 s after it
// is let go, 12 to 17 s after a kick, still on the crowns after fifteen kicks
// two seconds apart.
const ChainValues crown{
    .jointKind = ChainJoint::pivot,
    .pivotLimit = {-10, 10},
    .crucifixYOffset = -20,
    .floorOnFrameBottom = true,
    .pendantBeads = 1,
    .pendantBead = {2, 0.1, 0},
    .pendantLink = {2, 0.2, 0.2},
    .loopBead = {8, 0.1, 0},
    .loopLink = {2, 0.2, 0.2},
    .isMedalStatic = false,
    .loopLinks = 6,
    .rowA = 2,
    .rowB = 3,
    .rowC = 5,
    .rowD = 3,
    .rowE = 2,
    .loopBeadsTurned = true,
    .loopStartCountdown = 4,
    .loopRun = 4,
    .small = "blueDark",
    .toys = ChainToys::crowns,
};

const ChainValues liberation{
    .pendantLeadLinks = 15,
    .pendantBeads = 0,
    .small = "white",
};

}  // namespace terco::chainValues
