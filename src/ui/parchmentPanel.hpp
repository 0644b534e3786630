#pragma once
// The full-screen parchment scroll: a dimmed backdrop, paper that unrolls
// under a top roller, a vertical scroll view whose paper and roller texture
// move with the text, and a bottom roller that rolls it up again. The
// scripture scroll, the settings scroll, the chaplet chooser and the liturgy
// text share this frame and differ only in their content.
//
// Lifetime: the panel belongs to this object. Its motions target its own
// display objects and its frame listener belongs to its root, so removing the
// root (or the scene holding it) ends everything without calling onFinish;
// destroying this object removes the panel the same way, so no handler of a
// dead owner can ever run.
#include <functional>
#include <memory>

#include "engine/runtime/runtime.hpp"
#include "engine/widget/scrollView.hpp"

namespace terco {

inline constexpr const char* pergaminhoBaseImage = "assets/pergaminhoBase.png";
inline constexpr const char* pergaminhoTopoImage = "assets/pergaminhoTopo.png";
inline constexpr const char* pergaminhoEngrenaImage = "assets/pergaminhoEngrena.png";
inline constexpr const char* pergaminhoEngrenaMaskImage = "assets/pergaminhoEngrenaMask.png";
inline constexpr const char* pergaminhoBottomImage = "assets/pergaminhoBottom.png";
inline constexpr const char* pergaminhoMaskImage = "assets/pergaminhoMask.png";

struct parchmentPanelOptions {
    // Fills a fresh content scroll view; paperWidth is Bw. Content
    // coordinates start at the scroll view's top-left corner. Called by show
    // and again by every rebuildContent.
    std::function<void(engine::ScrollView& view, double paperWidth)> content;
    // Added to the bottom roller's closed position (the chaplet chooser's
    // is 50 lower).
    double closedOffset = 0;
    // Called once, after the panel has rolled up and removed itself.
    std::function<void()> onFinish;
    // Once open, a tap outside the paper rolls it up as the bottom roller
    // does, and a close mark at the paper's top right does the same.
    bool closesFromOutside = false;
};

class parchmentPanel {
public:
    parchmentPanel(engine::Runtime& runtime, parchmentPanelOptions options);
    ~parchmentPanel();
    parchmentPanel(const parchmentPanel&) = delete;
    parchmentPanel& operator=(const parchmentPanel&) = delete;

    // Builds the panel inside `parent`, starts its opening and returns the
    // root view for the caller to centre on (540, 960). Refused (nullptr,
    // logged) while this object's panel is open, opening or closing; then
    // onFinish is never called for this request.
    engine::Group* show(engine::Group& parent);

    // Rolls the panel up as a touch on the bottom roller does, for callers
    // such as a key handler: only once it is open, not while it is still
    // opening or already closing. Says whether the closing began.
    bool close();

    // Replaces the content view with a new one, scrolled to the top, and
    // fills it through the content callback again. Nothing when not shown.
    void rebuildContent();

    // This object's panel is open, opening or closing. A panel whose root
    // was removed with its scene counts as gone.
    bool isOpen() const;

    // What tests and callers may look at; nullptr when not built or gone.
    engine::Group* root() const;
    engine::ScrollView* scrollView() const;
    engine::Group* paperGroup() const;
    // Drawn above the top roller and the roller texture, below the bottom
    // roller: the place for controls that sit on the top of the paper.
    engine::Group* overlay() const;
    engine::ImageObject* paperTile(int which) const;    // 0: A, 1: B
    engine::ImageObject* rollerImage(int which) const;  // 0, 1 (the second appears on the first scroll frame)
    engine::ImageObject* bottomRoller() const;
    // The close mark; nullptr unless the options ask for one.
    engine::Group* closeMark() const;
    double paperHeight() const;  // B, 0 when not shown
    double paperWidth() const;   // Bw, 0 when not shown
    bool opened() const;         // the opening has ended and closing has not begun
    bool closing() const;

    struct State;

private:
    engine::Runtime& runtime_;
    parchmentPanelOptions options_;
    std::shared_ptr<State> state_;
};

}  // namespace terco
