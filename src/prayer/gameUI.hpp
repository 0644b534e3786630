#pragma once
// The bead chain of a prayer scene: the static bounds, the message board, the
// crucifix, the pendant, the medal and the closed loop of beads and links,
// every one a body of the scene's physics world held to the one built before
// it, and the two toys. One builder serves the four chaplet kinds, given the
// kind's ChainValues.
//
// The chain's display objects live in `layer` (a scene group with the
// identity transform, so that its space is content space) and go with it;
// their bodies and joints go with them. The timers started here belong to
// the objects they act on and die with them.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/display.hpp"
#include "engine/physics/physicsWorld.hpp"
#include "engine/runtime/runtime.hpp"
#include "prayer/chainValues.hpp"
#include "prayer/contaAnima.hpp"
#include "prayer/dataPhysic.hpp"
#include "prayer/dragBody.hpp"

namespace terco {

struct ChainObject {                          // one entry of the chain list
    engine::Ref<engine::DisplayObject> view;  // the object on screen (bound to its body)
    engine::Body body;
    std::string conta;                        // colour name for beads, empty otherwise
    std::shared_ptr<contaAnima> anima;        // beads only
};

class gameUI {
public:
    static constexpr double contentWidth = 1080, contentHeight = 1920;
    static constexpr double overlap = 8;
    static constexpr double kickImpulse = 10000;
    static constexpr double scatterImpulse = 2000;
    static constexpr double scatterEveryMs = 10;
    static constexpr const char* beadMarkImage = "assets/contaAtual.png";
    static constexpr double markArrivalMs = 350;
    // On the medal the ring lies behind the shield, which hangs in it like a
    // medallion in its mount: a little larger than a bead's, and no taller,
    // so that it stays clear of the text above the medal.
    static constexpr double medalMarkScale = 1.2;
    static constexpr double medalMarkRise = 2;

    gameUI(engine::Runtime& runtime, engine::PhysicsWorld& world, engine::Group& layer, const ChainValues& values);
    ~gameUI();
    gameUI(const gameUI&) = delete;
    gameUI& operator=(const gameUI&) = delete;

    // Floor and two walls. The floor sits on the content's bottom edge, or
    // below `frameBottom` (the screen frame's bottom edge) for the kinds
    // whose values say so.
    void buildBounds();
    void buildBounds(double frameBottom);
    // The picture "assets/message.png" centred on (x, y), with a static body
    // of the shape `message`.
    engine::DisplayObject& buildMessageBoard(double x, double y);
    // The crucifix (the group of the crucifix animation's show), the pendant,
    // the medal and the loop, with the bead list and every joint.
    void buildChain(std::unique_ptr<engine::Group> crucifixGroup);
    // Roses (draggable; `onRoseHeld` hears true on a touch that is not
    // ending, false when it ends) or, for the crown, two fixed crowns.
    void buildRoses(std::function<void(bool held)> onRoseHeld);

    void lightBead(int n);    // acao of bead n (from 1); out of range: nothing
    void unlightAfter(int n); // normal of every bead above n
    // The ring of the current bead moves to bead n: it lives in the bead's
    // group, so it follows the bead as the chain swings. Any n the bead list
    // does not hold takes the ring away.
    void markBead(int n);
    // The ring moves to the medal, behind its shield: the rosary's Hail,
    // Holy Queen is prayed on it.
    void markMedal();
    int markedBead() const { return markedBead_; }  // 0 while on the medal or nowhere
    bool medalMarked() const { return medalMarked_; }
    engine::DisplayObject* beadMark() { return mark_.get(); }
    void kick();              // upward impulse at the crucifix's centre
    void releaseMedal();      // the medal becomes dynamic
    // The board's body goes, the medal is released and the bead at chain
    // place i shows its end frame and is thrown up 10 * i ms later.
    void endScatter();
    double endScatterMs() const;  // 10 * the place of the last bead
    void raiseAll();              // toys, then every chain object in building order, to the front

    // Drags `object`'s body by a touch (see dragBody.hpp); always true.
    bool dragBody(ChainObject& object, const engine::TouchEvent& event, const DragOptions& options = {});
    // The drag state of an object once it has been touched, else nullptr.
    const terco::dragBody* dragOf(const ChainObject& object) const;

    const std::vector<ChainObject>& chain() const { return chain_; }
    const std::vector<engine::Joint>& joints() const { return joints_; }
    std::size_t beadCount() const { return beads_.size(); }
    ChainObject* bead(int n);  // from 1, nullptr out of range
    // The place of bead n in the chain list (the crucifix is place 0), or -1.
    int placeOfBead(int n) const;
    ChainObject& crucifix();
    ChainObject& medal();
    engine::DisplayObject* messageBoard();
    engine::Body messageBoardBody() const { return boardBody_; }
    std::vector<engine::DisplayObject*> roses();
    std::vector<ChainObject>& toys() { return toys_; }
    const std::vector<ChainObject>& bounds() const { return bounds_; }
    const ChainValues& values() const { return values_; }

private:
    enum class Heading { up, down, left, right };
    struct Cursor {
        double xr = 0, yr = 0;
    };
    struct Extent {
        double width = 0, height = 0;  // on screen, as built
    };
    std::size_t append(engine::DisplayObject* view, Extent extent, engine::BodyDef def, std::string conta = {},
                       std::shared_ptr<contaAnima> anima = {});
    void joinToPrevious(std::size_t place);
    void join(engine::Body a, engine::Body b, double x, double y);  // the kind's joint at (x, y)
    void buildCrucifix(std::unique_ptr<engine::Group> group, Cursor& at);
    void buildMedal(Cursor& at);
    // The ring into `group` (a bead's over the bead, the medal's behind
    // the shield), closing in to `scale`.
    void placeMark(engine::Group& group, double scale, double y, bool behind);
    void hideMark();
    void addLinks(Cursor& at, Heading heading, int count, const ChainMaterial& material, double rotation);
    void addBead(Cursor& at, Heading heading, const ChainMaterial& material, double rotation, bool isPendant,
                 bool fullWidthStep = false);
    std::string nextColour(bool isPendant);
    void addToy(const std::string& image, const std::string& shape, double x, double y, bool isDraggable);

    engine::Runtime& runtime_;
    engine::PhysicsWorld& world_;
    engine::Group& layer_;
    ChainValues values_;
    dataPhysic shapes_;
    std::vector<ChainObject> chain_;
    std::vector<Extent> extents_;     // per place
    std::vector<std::size_t> beads_;  // places in chain_
    std::vector<engine::Joint> joints_;
    std::vector<ChainObject> bounds_;
    std::vector<ChainObject> toys_;
    engine::Ref<engine::DisplayObject> board_;
    engine::Body boardBody_;
    std::size_t medalPlace_ = 0;
    std::map<const engine::DisplayObject*, std::unique_ptr<terco::dragBody>> drags_;
    std::function<void(bool held)> onRoseHeld_;
    int countdown_ = 0;
    bool isResetPending_ = true;
    int smallBeads_ = 0;
    engine::Ref<engine::DisplayObject> mark_;
    int markedBead_ = 0;
    bool medalMarked_ = false;
    ChainObject none_;
};

}  // namespace terco
