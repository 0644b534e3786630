// Building the prayer scene, back to front: décor, bounds, message board,
// prayer text, litany bar, mystery display, touch hint and icons, step and
// back buttons, verse panels, toys, chain, tools panel.
#include <algorithm>

#include "engine/runtime/runtime.hpp"
#include "prayer/prayerController.hpp"
#include "prayer/quietCaption.hpp"
#include "prayer/tileVertical.hpp"
#include "shell/appState.hpp"

namespace terco {

namespace {
constexpr double tileSize = 250;
constexpr double headerHeight = 150;
const engine::Color headerColour = engine::Color::rgb255(39, 64, 80);
constexpr double boardTop = 100;
constexpr double textWidth = 900, textLeft = 97, textSize = 57;
// The text's view ends above the medal, which hangs still under the paper
// with its links at its sides: the lowest line in view clears them.
constexpr double textViewTop = 135, initialScrollHeight = 1200;
// The height is the one PrayerAutoScroll measures against, so the creep's end matches what is on
// screen. The view is placed by its centre: 135 + 510 / 2 = 390, which spans 135 to 645.
constexpr double textViewHeight = PrayerAutoScroll::viewHeight, textViewY = textViewTop + textViewHeight / 2;
// Under the step button's ring, clear of the text and the tools panel.
constexpr double captionY = 995, litanyBarY = 1050;
constexpr double controlsY = 870, iconsX = 605;
constexpr double sideCentreY = 1565, setBeadsY = 1775, mysteryCentreY = 1600;

double halfHeightOf(engine::Assets& assets, const std::string& path) {
    // Turns a wanted top edge into a centre position. An image whose size is not available counts
    // as 0, which puts the centre on the top line itself.
    auto size = assets.imageSize(path);
    return size ? size->height / 2.0 : 0;
}
}  // namespace

// The order of calls sets the stacking, since a later insert lies above an earlier one, and also
// the dependencies: several steps read objects that an earlier step has made.
void prayerController::create() {
    runtime_.device().setStatusBarHidden(true);
    buildDecor();
    // With the idle timer off the device does not go to sleep during a long prayer with few
    // touches.
    runtime_.device().setIdleTimer(false);

    const ChainValues& values = *kind_.chain;
    chain_ = std::make_unique<gameUI>(runtime_, world_, view_, values);
    if (values.floorOnFrameBottom)
        chain_->buildBounds(state_.scr_crtl.bottom);
    else
        chain_->buildBounds();
    // Made before the chain because buildChain takes the crucifix's display object as its
    // argument.
    cruz_ = std::make_unique<cruzAnima>(runtime_, *kind_.crucifix);
    chain_->buildChain(cruz_->show());

    Settings& settings = state_.TercoSettings;
    // Has to run before the text and the mystery display are built, as both take their first
    // content from the step source.
    steps_->iniciar(kind_.tipoTerco);
    narration_->setNarradorFinished([this](bool completed, engine::SoundId) { onNarradorFinished(completed); });

    const std::string board = "assets/message.png";
    chain_->buildMessageBoard(540, halfHeightOf(runtime_.assets(), board) + boardTop);
    buildPrayerText();
    buildLitanyBar();
    if (kind_.withMysteries) buildMysteryDisplay();
    // The roses are built before the step button, so the callback looks the button up at each call
    // and does nothing while there is none. Holding a rose disables the button; letting go enables
    // it again.
    chain_->buildRoses([this](bool held) {
        if (engine::Button* button = stepButton_.get()) button->isEnabled = !held;
    });
    buildControls();
    lightBeadsReached();
    markCurrentBead();
    // Read once and used twice: a chaplet being resumed replays its mystery here and is narrated
    // at the end of create, while a fresh one gets neither call.
    const bool underWay = settings.position().underWay();
    if (kind_.withMysteries && underWay) misterios_->play(misterio(), steps_->getMisterioAtual());
    buildBackButton();
    refreshText();
    registerKeyHandler();
    buildTools();
    spinStepButton();
    buildVersePanels();
    chain_->raiseAll();
    // The chain's pendant passes behind the bar, not through it.
    for (engine::DisplayObject* quiet : {static_cast<engine::DisplayObject*>(litanyBar_.get()),
                                         static_cast<engine::DisplayObject*>(caption_.get())})
        if (quiet) quiet->toFront();
    refreshCaption();
    built_ = true;
    if (underWay) narrate();
    // Comes last because the loop above has just raised the litany bar and the caption over
    // everything, the tools panel included.
    if (engine::DisplayObject* tools = toolsView_.get()) tools->toFront();
}

void prayerController::buildDecor() {
    engine::Display& display = runtime_.display();
    const ScreenFrame& frame = state_.scr_crtl;
    const double screenHeight = runtime_.screen().height;
    const double screenWidth = runtime_.screen().width;

    addBackground();

    const tileVertical tiles(display, screenHeight);
    engine::Group* right = view_.insert(tiles.create("assets/tile01.png", tileSize, -1));
    right->x = frame.right;
    right->y = frame.top;
    engine::Group* left = view_.insert(tiles.create("assets/tile01.png", tileSize, 1));
    left->x = frame.left;
    left->y = 70;

    engine::RectShape* header = display.newRect(view_, 0, 0, screenWidth, headerHeight);
    header->anchorX = 0;
    header->anchorY = 0;
    header->x = frame.left;
    header->y = frame.top;
    header->setFillColor(headerColour);

    engine::ImageObject* flowers = display.newImage(view_, "assets/flores_topo.png");
    flowers->anchorX = 1;
    flowers->anchorY = 0;
    // Anchored at its right edge, the picture ends 250 short of the frame's right, leaving free
    // the tile size given to the column there.
    flowers->x = frame.right - tileSize;
    flowers->y = frame.top;

    // Mirrored about its own right edge, which lands on the frame's left.
    engine::ImageObject* title = display.newImage(view_, "assets/titleBase.png");
    title->xScale = -1;
    title->anchorX = 1;
    title->anchorY = 0;
    title->x = frame.left;
    title->y = frame.top;
}

// The picture's motif is drawn for the phone's columns, with its bottom-left
// corner at (0, frame bottom). Where a wider screen (a tablet) shows more to
// the left, or a taller one (a long phone) more below, the picture goes on
// mirrored about that edge: the mirror meets it pixel for pixel, so no seam
// shows, and the motif stays centred on the chain.
void prayerController::addBackground() {
    const ScreenFrame& frame = state_.scr_crtl;
    const engine::ScreenSize screen = runtime_.screen();
    // The picture starts at x = 0 and the content is centred, so a screen wider than the content
    // shows a strip left of 0.
    const bool showsLeftOfPicture = screen.width > gameUI::contentWidth;
    // The centred content puts the screen's lower edge at half the sum of both heights: were the
    // content 1920 high and the screen 2340, that edge would be at 2130. A mirror is needed only
    // if this lies below the frame's bottom.
    const bool showsBelowPicture = (gameUI::contentHeight + screen.height) / 2 > frame.bottom;
    for (const bool acrossLeft : {false, true}) {
        for (const bool acrossBottom : {false, true}) {
            // The plain picture is drawn in every case. The fourth copy, mirrored both ways, fills
            // the lower left corner and needs both conditions.
            if ((acrossLeft && !showsLeftOfPicture) || (acrossBottom && !showsBelowPicture)) continue;
            engine::ImageObject* picture = runtime_.display().newImage(view_, kind_.background);
            // All copies share this bottom-left anchor, and a negative scale flips about the
            // anchor. The copies therefore spread left and down from the same point without any
            // offset to work out.
            picture->anchorX = 0;
            picture->anchorY = 1;
            picture->x = 0;
            picture->y = frame.bottom;
            if (acrossLeft) picture->xScale = -1;
            if (acrossBottom) picture->yScale = -1;
        }
    }
}

void prayerController::buildPrayerText() {
    engine::ScrollViewOptions options;
    options.width = gameUI::contentWidth;
    options.height = textViewHeight;
    options.scrollWidth = gameUI::contentWidth;
    options.scrollHeight = initialScrollHeight;
    options.friction = 1;
    options.axis = engine::ScrollAxis::vertical;
    options.isBounceEnabled = false;
    auto view = std::make_unique<engine::ScrollView>(runtime_.transitions(), runtime_.frames(), options);
    // The view tree takes ownership of the scroll view here, and the returned pointer is what the
    // rest of the method uses.
    engine::ScrollView* scroll = view_.insert(std::move(view));
    scroll->id = "prayerTextView";
    scroll->x = 540;
    scroll->y = textViewY;

    engine::TextOptions text;
    text.text = steps_->getTercoText();
    text.font = "systemBold";
    text.fontSize = textSize;
    text.width = textWidth;
    text.align = engine::TextAlign::center;
    text.color = {0, 0, 0, 1};
    engine::TextObject* shown = runtime_.display().newText(scroll->content(), text);
    shown->id = "prayerText";
    // Anchored at its top left, the text fills x from 97 to 997 and grows downward only, so scroll
    // position 0 shows its first line whatever its height.
    shown->anchorX = 0;
    shown->anchorY = 0;
    shown->x = textLeft;
    shown->y = 0;
    scrollView_ = scroll;
    text_ = shown;
    // The auto scroll measures this text and moves this view, so both must be the objects shown on
    // screen.
    autoScroll_.setTarget(scroll, shown);
    autoScroll_.setFollow([this] { return voiceDistance(); });
}

void prayerController::buildLitanyBar() {
    auto bar = std::make_unique<ProgressBar>(runtime_.display(), engine::Color{1, 0.6353, 0, 1},
                                             engine::Color{1, 0.4667, 0, 1}, 500, 20);
    ProgressBar* shown = view_.insert(std::move(bar));
    shown->id = "litanyBar";
    shown->setProgress(0, 100);
    shown->x = 550;
    shown->y = litanyBarY;
    // Hidden and at 0 of 100 unless the refresh below finds a litany in progress.
    shown->isVisible = false;
    litanyBar_ = shown;
    refreshLitany();  // a chaplet resumed in its litany shows where it is
}

void prayerController::buildMysteryDisplay() {
    engine::Display& display = runtime_.display();
    const ScreenFrame& frame = state_.scr_crtl;
    misterios_ = std::make_unique<misteriosAnima>(display, state_.idioma);
    // Created first but inserted last, so the mystery lies above the side picture and the set
    // beads.
    std::unique_ptr<engine::Group> mystery = misterios_->show(steps_->getMisterio());

    engine::ImageObject* side =
        display.newImage(view_, "assets/leftView_" + std::to_string(state_.TercoSettings.tpRosario()) + ".png");
    side->id = "sidePicture";
    side->anchorX = 0;
    side->x = frame.left;
    side->y = sideCentreY;
    sidePicture_ = side;

    for (std::size_t i = 0; i < setBeads_.size(); ++i) {
        // setBeads_ keeps the animation and setBeadViews_ the group it moves. The same index must
        // mean the same bead in both, because showSetBeads uses them in pairs.
        setBeads_[i] = std::make_unique<contaAnima>(display);
        engine::Group* bead = view_.insert(setBeads_[i]->show("red"));
        bead->id = "setBead" + std::to_string(i + 1);
        bead->y = setBeadsY;
        bead->isVisible = false;
        setBeadViews_[i] = bead;
    }
    // Must follow the loop: it returns at once when the first bead is missing, and it gives the
    // beads the x that the loop leaves unset. They stay hidden until its timer fires.
    updateSetIndicator();

    engine::Group* shown = view_.insert(std::move(mystery));
    shown->id = "mysteryDisplay";
    // Half the width is added because x is the group's centre; its left edge then touches the
    // frame.
    shown->x = frame.left + shown->width() / 2;
    shown->y = mysteryCentreY;
    mysteryView_ = shown;
}

void prayerController::buildControls() {
    engine::Display& display = runtime_.display();
    // The hint and both icons go in before the step button, so the button is drawn above them.
    engine::ImageObject* hint = display.newImage(view_, "assets/touch.png", 540, controlsY);
    hint->id = "touchHint";
    hint->alpha = 0.5;
    touchHint_ = hint;

    engine::ImageObject* play = display.newImage(view_, "assets/iconMediaPlay.png", iconsX, controlsY);
    play->id = "iconPlay";
    play->isVisible = false;
    playIcon_ = play;
    engine::ImageObject* pause = display.newImage(view_, "assets/iconMediaPause.png", iconsX, controlsY);
    pause->id = "iconPause";
    // With the narrator on, the scene opens showing the pause icon; with it off, neither icon
    // shows.
    pause->isVisible = state_.TercoSettings.stNarrador();
    pauseIcon_ = pause;

    engine::ButtonOptions options;
    options.defaultFile = "assets/fixPoint.png";
    options.overFile = "assets/fixPoint_on.png";
    options.onRelease = [this](engine::TouchEvent&) {
        onStepButton();
        return true;
    };
    engine::Button* button = view_.insert(std::make_unique<engine::Button>(display, options));
    button->id = "load";
    button->x = 540;
    button->y = controlsY;
    stepButton_ = button;

    quietCaption* line = view_.insert(std::make_unique<quietCaption>(display));
    line->id = "quietCaption";
    line->x = 540;
    line->y = captionY;
    caption_ = line;
}

void prayerController::lightBeadsReached() {
    // Beads are numbered from 1, and the position may exceed their count. With 60 beads, position
    // 7 lights 1 to 7, position 63 lights all 60 and position 0 lights none.
    const int reached = std::min(beadPosition(), static_cast<int>(chain_->beadCount()));
    for (int n = 1; n <= reached; ++n) chain_->lightBead(n);
}

void prayerController::buildBackButton() {
    const ScreenFrame& frame = state_.scr_crtl;
    engine::ButtonOptions options;
    options.defaultFile = "assets/btnVoltar_off.png";
    options.overFile = "assets/btnVoltar_on.png";
    options.onRelease = [this](engine::TouchEvent&) {
        leave();
        return true;
    };
    engine::Button* button = view_.insert(std::make_unique<engine::Button>(runtime_.display(), options));
    button->id = "voltar";
    // The button's left and top edges lie 30 outside the frame: at a width of 200 its centre is 70
    // right of the frame's left.
    button->x = frame.left - 30 + button->width() / 2;
    button->y = frame.top - 30 + button->height() / 2;
    backButton_ = button;
}

void prayerController::registerKeyHandler() {
    keyListener_ = runtime_.stage().addKeyListener([this](const engine::KeyEvent& event) { return onKey(event); },
                                                   this);
}

void prayerController::removeKeyHandler() {
    // An id of 0 means no listener is registered, so a second call does nothing.
    if (keyListener_ != 0) runtime_.stage().removeKeyListener(keyListener_);
    keyListener_ = 0;
}

}  // namespace terco
