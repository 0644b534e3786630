#pragma once
// Walks a chaplet in a prayer scene: it shows the current step's text, lights
// its bead, narrates it and chains to the next step when the narration ends,
// vibrates, saves the position after every step and plays the end sequence
// after the last one. One controller serves the four chaplet kinds; what sets
// them apart is the kind's ChapletScene record.
//
// Everything pending (timers, transitions, frame and key listeners) belongs
// to the controller and is cancelled when it goes. The input gate
// `enableScreen` of the shared state makes every handler inert while a modal
// panel is open.
#include <array>
#include <memory>
#include <optional>

#include "content/dataTerco.hpp"
#include "engine/core/ownerScope.hpp"
#include "engine/display/display.hpp"
#include "engine/input/touchEvent.hpp"
#include "engine/motion/timers.hpp"
#include "engine/motion/transitions.hpp"
#include "engine/physics/physicsWorld.hpp"
#include "engine/widget/button.hpp"
#include "engine/widget/scrollView.hpp"
#include "prayer/ProgressBar.hpp"
#include "prayer/chapletScene.hpp"
#include "prayer/contaAnima.hpp"
#include "prayer/cruzAnima.hpp"
#include "prayer/gameUI.hpp"
#include "prayer/misteriosAnima.hpp"
#include "prayer/prayerControllerAutoScroll.hpp"
#include "prayer/prayerKeys.hpp"
#include "prayer/quietCaption.hpp"
#include "prayer/voiceFollow.hpp"
#include "prayer/prayerNarration.hpp"
#include "shell/modalGate.hpp"

namespace terco {

struct AppState;
class controleVersiculo;
class pergaminho;
class toolsNextPrior;
class descansotela;

class prayerController {
public:
    static constexpr double spinMs = 1000;
    static constexpr double scrollToTopMs = 500;
    static constexpr double toolsPeekMs = 1500;
    static constexpr double secondVibrationMs = 300;
    static constexpr double setIndicatorDelayMs = 2000;
    static constexpr double parchmentDelayMs = 500;
    static constexpr double backButtonAfterScatterMs = 500;
    static constexpr double leaveFadeMs = 400;
    // After the offering the narrator leaves this long for one's intentions.
    static constexpr double intentionsPauseMs = 10000;
    static constexpr int narrationChannel = PrayerNarration::narrationChannel;

    prayerController(AppState& state, const ChapletScene& kind, engine::Group& view, engine::PhysicsWorld& world);
    ~prayerController();
    prayerController(const prayerController&) = delete;
    prayerController& operator=(const prayerController&) = delete;

    // Builds the whole scene into `view`, in drawing order.
    void create();
    // The scene is fully on screen.
    void onShown();

    void advance();
    void stepBack();
    void onStepButton();
    void onNarradorFinished(bool completed);
    void leave();
    // Leaves for `scene` through the loading screen, as leaving for home does.
    void leaveTo(const std::string& scene);
    bool onKey(const engine::KeyEvent& event);
    void showScreenSaver();
    bool screenSaverRunning() const;

    // What the scene shows and holds, for the scene and its tests.
    dataTerco& steps() { return *steps_; }
    PrayerNarration& narration() { return *narration_; }
    gameUI& chain() { return *chain_; }
    cruzAnima& crucifixAnimation() { return *cruz_; }
    misteriosAnima* mysteryDisplay() { return misterios_.get(); }
    toolsNextPrior* tools() { return tools_.get(); }
    controleVersiculo* versePanel(int which);  // 1 or 2; nullptr once removed
    bool parchmentOpen() const;                // the scripture scroll is open, opening or closing
    contaAnima& setBead(int which) { return *setBeads_[static_cast<std::size_t>(which - 1)]; }
    engine::DisplayObject* setBeadView(int which) { return setBeadViews_[static_cast<std::size_t>(which - 1)].get(); }
    engine::TextObject* prayerText() const { return text_.get(); }
    engine::ScrollView* textView() const { return scrollView_.get(); }
    ProgressBar* litanyBar() const { return litanyBar_.get(); }
    engine::Button* stepButton() const { return stepButton_.get(); }
    engine::Button* backButton() const { return backButton_.get(); }
    engine::DisplayObject* playIcon() const { return playIcon_.get(); }
    engine::DisplayObject* pauseIcon() const { return pauseIcon_.get(); }
    engine::DisplayObject* toolsView() const { return toolsView_.get(); }
    // The Amen on the paper once the chaplet has ended; nullptr before.
    engine::Group* closingWord() const { return closingWord_.get(); }
    const PrayerAutoScroll& autoScroll() const { return autoScroll_; }
    bool isLeaving() const { return leaving_; }
    bool isEnded() const { return ended_; }
    bool isScrollBlocked() const { return scrollBlocked_; }
    quietCaption* caption() const { return caption_.get(); }
    bool awaitsIntentions() const { return awaitingIntentions_; }

private:
    // Creation
    void buildDecor();
    void addBackground();
    void buildPrayerText();
    void buildLitanyBar();
    void buildMysteryDisplay();
    void buildControls();
    void buildBackButton();
    void buildTools();
    void buildVersePanels();
    void lightBeadsReached();
    void registerKeyHandler();
    void removeKeyHandler();
    void onBoundKey(PrayerKey key);
    bool endScreenSaverByKey(const engine::KeyEvent& event);
    void pauseByKey();
    void closeParchmentOrLeave();
    void pauseHalf();

    // Stepping
    void resumeIfPaused();
    void spinStepButton();
    void releaseMedalOnHolyQueen();
    void switchMysterySetIfDone();
    void refreshLitany();
    void narrate();
    void startVoiceClock();
    std::optional<double> voiceDistance() const;
    bool isOffering() const;
    void awaitIntentions();
    void endIntentions();
    void refreshCaption();
    void refreshText();
    void arrive();
    void togglePause();
    int beadPosition() const;
    void refreshBeads();
    void markCurrentBead();
    void vibrateOnce();
    void vibrateTwice();
    void closeTools();
    void openTools();

    // Mysteries
    int misterio() const;
    void refreshMystery();
    void updateSetIndicator();
    void showSetBeads();
    void onVerseTouch(int which, const engine::TouchEvent& event);
    void openParchment(int which);

    void endSequence();
    void hidePrayingSigns();
    void showClosingWord();
    std::string prayedName() const;
    void addEndChoices();
    void prayAgain();

    engine::OwnerScope scope_;  // first: cancels last
    AppState& state_;
    engine::Runtime& runtime_;
    const ChapletScene& kind_;
    engine::Group& view_;
    engine::PhysicsWorld& world_;

    std::unique_ptr<dataTerco> steps_;
    std::unique_ptr<PrayerNarration> narration_;  // speaks steps_: declared after it, so it goes first
    std::unique_ptr<cruzAnima> cruz_;
    std::unique_ptr<gameUI> chain_;
    std::unique_ptr<misteriosAnima> misterios_;
    std::array<std::unique_ptr<contaAnima>, 4> setBeads_;
    std::array<engine::Ref<engine::DisplayObject>, 4> setBeadViews_;
    std::array<std::unique_ptr<controleVersiculo>, 2> verses_;
    std::unique_ptr<pergaminho> parchment_;
    std::unique_ptr<toolsNextPrior> tools_;
    std::unique_ptr<descansotela> screenSaver_;

    engine::Ref<engine::ScrollView> scrollView_;
    engine::Ref<engine::TextObject> text_;
    engine::Ref<ProgressBar> litanyBar_;
    engine::Ref<engine::DisplayObject> mysteryView_, sidePicture_, touchHint_, playIcon_, pauseIcon_, toolsView_;
    engine::Ref<engine::Button> stepButton_, backButton_;
    engine::Ref<engine::Group> closingWord_;
    engine::Ref<quietCaption> caption_;
    keysOverlay keys_;

    ModalGate::Hold parchmentHold_;  // while the parchment is open
    PrayerAutoScroll autoScroll_;
    NarrationClock voiceClock_;
    engine::TimerId intentionsTimer_;
    bool awaitingIntentions_ = false;
    engine::TransitionId spin_;
    engine::TimerId setIndicatorTimer_;
    engine::TimerId toolsPeek_;
    int keyListener_ = 0;
    bool leaving_ = false;
    bool scrollBlocked_ = false;
    bool ended_ = false;
    bool built_ = false;
    bool setIndicatorShown_ = false;
};

}  // namespace terco
