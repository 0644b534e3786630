#pragma once
// What the four chaplet kinds' chains differ in. One chain builder reads one
// of these records; each kind's scene record (chapletScene.hpp) points at its own.
#include <string>

namespace terco {

enum class ChainJoint { weld, pivot };
enum class ChainToys { roses, crowns };

struct ChainMaterial {
    double density = 0, friction = 0, bounce = 0;
};

// How far a hinged chain may bend at each joint, degrees either way from the
// angle it was built at.
struct PivotLimit {
    double lower = 0, upper = 0;
};

struct ChainValues {
    ChainJoint jointKind = ChainJoint::weld;
    PivotLimit pivotLimit{};  // pivot joints only; the limit is always switched on
    // Where the crucifix's centre sits against the rosary's: the running y
    // always starts as with +10, whatever the centre does.
    double crucifixYOffset = 10;
    // The floor's centre is this far below the screen frame's bottom edge
    // when set, else on the content's bottom edge.
    bool floorOnFrameBottom = false;
    double floorBelowFrame = 50;

    int pendantLeadLinks = 4;   // links between the crucifix and the first bead (or the medal)
    int pendantBeads = 5;       // each followed by pendantLinksPerBead links
    int pendantLinksPerBead = 4;
    ChainMaterial pendantBead{5, 0.1, 0};
    ChainMaterial pendantLink{15, 0.1, 0.1};
    ChainMaterial loopBead{8, 0.5, 0};
    ChainMaterial loopLink{15, 0.1, 0};
    double beadGravityScale = 0.98;
    // Air drag on every chain body, so that a swing dies down in a few
    // seconds and the world's rest rule can put the chain to sleep. Measured
    // on the rosary: with 0.3 it slept 7 to 19 s after a kick (the loop goes
    // on sliding over the frictionless board top), with 0.45 5 to 11 s, with
    // 0.6 no sooner but a kick lifted the crucifix a third less (23 units
    // against 34 with 0.3).
    double linearDamping = 0.45;
    double angularDamping = 0.45;
    bool isMedalStatic = true;

    int loopLinks = 4;  // links between loop neighbours
    int rowA = 3, rowB = 20, rowC = 8, rowD = 20, rowE = 4;
    bool loopBeadsTurned = false;  // -90 in rows A and C, 90 in row E

    int pendantRun = 3;
    int loopStartCountdown = 10;
    int loopRun = 10;
    std::string large = "red";
    std::string small = "yellow";
    // Small beads after the first `smallLateAfter` (in building order) take
    // `smallLate`; a negative count keeps every small bead `small`.
    int smallLateAfter = -1;
    std::string smallLate{};

    ChainToys toys = ChainToys::roses;
};

// One record per chaplet kind, named after it.
namespace chainValues {
extern const ChainValues rosary, mercy, crown, liberation;
}  // namespace chainValues

}  // namespace terco
