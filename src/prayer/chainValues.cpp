/*
 * Fills one row per chaplet kind, each starting from the struct's defaults, which are the
 * rosary's, and overriding only what differs.
 */
#include "prayer/chainValues.hpp"

namespace terco {
namespace {

ChainValues rosary() { return ChainValues{}; }

ChainValues mercy() {
    ChainValues v;
    v.tipoTerco = 2;
    v.large = "blue";
    v.small = "white";
    // The first 28 small beads are white and the 29th onward red.
    v.smallLateAfter = 28;
    v.smallLate = "red";
    return v;
}

ChainValues crown() {
    ChainValues v;
    v.tipoTerco = 3;
    v.jointKind = ChainJoint::pivot;
    v.crucifixYOffset = -20;
    v.floorOnFrameBottom = true;
    v.pendantBeads = 1;
    v.pendantBead = {2, 0.1, 0};
    v.pendantLink = {2, 0.2, 0.2};
    v.loopLink = {2, 0.2, 0.2};
    v.loopBead = {8, 0.1, 0};
    v.isMedalStatic = false;
    v.loopLinks = 6;
    v.rowA = 2;
    v.rowB = 3;
    v.rowC = 5;
    v.rowD = 3;
    v.rowE = 2;
    v.loopBeadsTurned = true;
    v.loopStartCountdown = 4;
    v.loopRun = 4;
    v.small = "blueDark";
    v.toys = ChainToys::crowns;
    return v;
}

ChainValues liberation() {
    ChainValues v;
    v.tipoTerco = 4;
    v.pendantLeadLinks = 15;
    v.pendantBeads = 0;
    v.small = "white";
    return v;
}

}  // namespace

const ChainValues& chainValuesFor(int tipoTerco) {
    // Built on the first call and kept until the program ends, so returned references stay valid.
    // The order must follow the kind numbers: kind 3 reads index 2.
    static const ChainValues kinds[] = {rosary(), mercy(), crown(), liberation()};
    return tipoTerco >= 1 && tipoTerco <= 4 ? kinds[tipoTerco - 1] : kinds[0];
}

}  // namespace terco
