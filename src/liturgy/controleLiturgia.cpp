/*
 * Runs the daily liturgy panel: it asks a web service for a day's readings, lists them as buttons
 * in a scrolling row and keeps replies for use offline. onStart, stepDay and retry lead to
 * request; onReply then passes the answer to showReply or, after a failure, tries showKept. A
 * readable reply is stored and starts fetchAhead, which asks for later days one at a time. The day
 * shown is firstDay_ plus addDias_, and loading_ is true while the user's own request is on its
 * way. create must come first, since it builds the objects the other methods show and hide.
 */
#include "liturgy/controleLiturgia.hpp"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "liturgy/fogoAnima.hpp"
#include "engine/core/logText.hpp"
#include "liturgy/liturgyDate.hpp"
#include "liturgy/liturgyWords.hpp"
#include "liturgy/replyFields.hpp"
#include "ui/wiggle.hpp"

namespace terco {

namespace {

using engine::motion;

constexpr double handOverDistance = 10;  // a finger that moves further scrolls the row
constexpr double spinMs = 1000;
constexpr double rowHeight = 215, rowY = 350, rowMargin = 80;
constexpr double buttonSpacing = 250;
// The title bar at the foot of the base: one line of the largest size that
// holds the day's title, else two smaller lines, else two lines cut.
constexpr double titleRoom = 620, titleY = 205;
// Largest first: showTitle stops at the first size that fits on one line.
constexpr double titleSizes[] = {40, 36, 32};
constexpr double twoLineSize = 27;
constexpr double dateY = 158, dateSize = 28, minDateSize = 20, dateRoom = 480;
constexpr double sideX = 235, sideY = -20, sideSize = 26, sideRoom = 170;
constexpr engine::Color gold{0.95, 0.8, 0.45, 1}, quiet{0.8, 0.84, 0.92, 1};
constexpr double noticeSize = 34, noticeMargin = 60;
constexpr double labelSize = 50, captionSize = 25;
constexpr int daysAhead = 6;  // with the day loaded, a week

// The notice outside Portuguese covers the lower part of the panel's place.
constexpr double noticeY = 140, noticeWidth = 640, noticeHeight = 240;
constexpr double cardInset = 8, minCardTextSize = 18;

constexpr const char* baseImage = "assets/liturgia/liturgia_base.png";
constexpr engine::TextAlign centred = engine::TextAlign::center;
constexpr engine::Color white{1, 1, 1, 1}, black{0, 0, 0, 1};

// Candle keys in drawing order, with their pictures and heights.
struct candleImage {
    const char* key;
    const char* path;
    double y;
};
// The "default" entry must stay, because reset shows it and showCandle falls back on it.
constexpr candleImage candleImages[] = {
    {"default", "assets/liturgia/liturgia_vela.png", -75},
    {"verde", "assets/liturgia/liturgia_vela_verde.png", -63},
    {"vermelho", "assets/liturgia/liturgia_vela_vermelho.png", -63},
    {"branco", "assets/liturgia/liturgia_vela_branco.png", -63},
    {"rosa", "assets/liturgia/liturgia_vela_rosa.png", -63},
    {"roxo", "assets/liturgia/liturgia_vela_roxo.png", -63},
    {"preto", "assets/liturgia/liturgia_vela_preto.png", -63},
};

void setShown(const engine::Ref<engine::ImageObject>& object, bool shown) {
    if (engine::ImageObject* image = object.get()) image->isVisible = shown;
}

// A card's label or caption at its place (`x` across the card's centre)
// when it fits; else moved in, then made smaller, then cut, so that it
// never spills past the card's edge.
void fitInCard(engine::TextObject& text, double cardWidth, double x) {
    const double room = std::max(0.0, cardWidth - 2 * cardInset);
    const double edge = room / 2;
    text.x = x;
    if (std::abs(x) + text.width() / 2 <= edge) return;
    // Starts from the centre; if the text has to be cut it stays there, as it then has no room to
    // shift.
    text.x = 0;
    while (text.width() > room && text.size() > minCardTextSize) text.setSize(text.size() - 2);
    if (text.width() <= room) {
        // A card 200 wide gives room 184 and edge 92. A text 100 wide meant for x = 50 would reach
        // 100, so limit is 42 and the text lands at 42.
        const double limit = edge - text.width() / 2;  // as near its place as the card allows
        text.x = std::clamp(x, -limit, limit);
        return;
    }
    // Each cut starts again from the whole text, so the marks do not pile up. keep falls on every
    // pass, which ends the loop at the latest with the mark alone.
    const std::string whole = text.text();
    std::size_t keep = whole.size();
    while (keep > 0 && text.width() > room) {
        keep = utf8Prefix(whole, keep - 1).size();
        text.setText(utf8Prefix(whole, keep) + "…");
    }
}

}  // namespace

// The row is narrower than the frame by rowMargin: a frame 1080 wide gives a row of 1000. The
// cache writes its files itself and uses the callback to tell the storage that documents changed.
controleLiturgia::controleLiturgia(engine::Runtime& runtime, const ScreenFrame& frame, std::string liturgyUrl,
                                   bool keepReplies)
    : scope_(this, runtime),
      runtime_(runtime),
      liturgyUrl_(std::move(liturgyUrl)),
      rowWidth_(frame.width - rowMargin),
      cache_(keepReplies ? runtime.storage().pathOf(liturgyCacheFolder) : "", runtime.log(),
             [&documents = runtime.storage()] { documents.changedOutside(); }) {}

// Cancels what is still on its way before the members go, so no reply or transition calls back
// into a destroyed object.
controleLiturgia::~controleLiturgia() { remove(); }

engine::ImageObject* controleLiturgia::candle(const std::string& key) const {
    auto found = velas_.find(key);
    return found == velas_.end() ? nullptr : found->second.get();
}

std::string controleLiturgia::candleShown() const {
    for (const auto& [key, image] : velas_)
        if (image && image->isVisible) return key;
    return "";
}

engine::Group* controleLiturgia::readingButtonAt(std::size_t k) const {
    return k < rowButtons_.size() ? rowButtons_[k].get() : nullptr;
}

// The caller owns the returned panel; this object keeps only references to its parts. A second
// call first removes the earlier panel and starts again from the first day.
std::unique_ptr<engine::Group> controleLiturgia::create(controleLiturgiaOptions options) {
    remove();
    options_ = std::move(options);
    idioma_ = options_.idioma;
    addDias_ = 0;
    firstDay_.reset();
    engine::Display& display = runtime_.display();
    auto panel = std::make_unique<engine::Group>();
    panel->id = "liturgia";
    // Must be set before buildRow below, which inserts into group_ and does nothing without it.
    group_ = panel.get();

    engine::ImageObject* base = display.newImage(*panel, baseImage, 0, 0);
    (void)base;
    // The fixed width makes the text wrap, and showTitle relies on the resulting line count.
    titulo_ = display.newText(*panel, {.text = liturgiaDiaria, .font = "systemBold", .fontSize = titleSizes[0],
                                       .width = titleRoom, .align = centred, .color = white});
    titulo_->y = titleY;
    titulo_->id = "titulo";
    btnIniciar_ = addControl(*panel, "assets/liturgia/btn_liturgia.png", "btnIniciar", 25, 75, true,
                             [this] { onStart(); });
    progress_ = display.newImage(*panel, "assets/liturgia/process_liturgia.png", 15, 90);
    progress_->id = "progress";
    progress_->isVisible = false;
    for (const candleImage& c : candleImages) {
        engine::ImageObject* image = display.newImage(*panel, c.path, 0, c.y);
        image->id = std::string("vela_") + c.key;
        image->isVisible = std::string(c.key) == "default";
        velas_[c.key] = image;
    }
    prior_ = addControl(*panel, "assets/liturgia/liturgia_prior.png", "prior", -280, 145, false,
                        [this] { stepDay(-1); });
    next_ = addControl(*panel, "assets/liturgia/liturgia_next.png", "next", 280, 145, false, [this] { stepDay(1); });
    btnIniciado_ = addControl(*panel, "assets/liturgia/loaded_liturgia.png", "btnIniciado", 5, 105, false,
                              [this] { onClose(); });
    engine::Group* flame = panel->insert(fogoAnima(runtime_).show());
    flame->id = "vela";
    flame->x = -5;
    flame->y = -205;
    flame->isVisible = false;
    vela_ = flame;
    // Puts the row above what has been added so far; reset later rebuilds it at the same index.
    buildRow(panel->numChildren());
    engine::TextObject* date = display.newText(
        *panel, {.text = "", .font = "system", .fontSize = dateSize, .width = dateRoom, .align = centred, .color = white});
    date->id = "dia";
    date->y = dateY;
    date->isVisible = false;
    dia_ = date;
    listen(*date, [this] { backToFirstDay(); });
    // Beside the candle: on the right the way back to the first day, on
    // the left, offline, when the day shown was kept.
    engine::TextObject* back = display.newText(*panel, {.text = "", .font = "systemBold", .fontSize = sideSize,
                                                        .width = sideRoom, .align = centred, .color = gold});
    back->id = "hoje";
    back->x = sideX;
    back->y = sideY;
    back->isVisible = false;
    hoje_ = back;
    listen(*back, [this] { backToFirstDay(); });
    engine::TextObject* kept = display.newText(*panel, {.text = "", .font = "system", .fontSize = sideSize,
                                                        .width = sideRoom, .align = centred, .color = quiet});
    kept->id = "guardado";
    kept->x = -sideX;
    kept->y = sideY;
    kept->isVisible = false;
    guardado_ = kept;
    engine::TextObject* notice =
        display.newText(*panel, {.text = "", .font = "systemBold", .fontSize = noticeSize,
                                 .width = rowWidth_ - 2 * noticeMargin, .align = centred, .color = white});
    notice->id = "aviso";
    notice->x = rowMargin;
    notice->y = rowY;
    notice->isVisible = false;
    aviso_ = notice;
    listen(*notice, [this] { retry(); });
    return panel;
}

void controleLiturgia::setLanguage(int idioma) {
    idioma_ = idioma;
    // Only a date already visible is rewritten, because showDate would otherwise bring it up on a
    // closed panel.
    if (engine::TextObject* date = dia_.get(); date && date->isVisible) showDate();
    const liturgyWords& words = wordsFor(idioma_);
    if (engine::TextObject* text = noticeWords_.get()) text->setText(words.onlyPortuguese);
    if (engine::TextObject* touch = noticeTouch_.get()) touch->setText(words.showAnyway);
    showPanelOrNotice();
}

// Panel and notice exclude each other: one test decides both, so they can't show together.
void controleLiturgia::showPanelOrNotice() {
    const bool shown = panelShown();
    if (engine::Group* panel = group_.get()) panel->isVisible = shown;
    if (engine::Group* notice = notice_.get()) notice->isVisible = !shown;
}

// The notice is a group of its own, outside the panel, because it has to be visible while the
// panel is hidden. The caller owns it.
std::unique_ptr<engine::Group> controleLiturgia::createNotice() {
    engine::Display& display = runtime_.display();
    auto notice = std::make_unique<engine::Group>();
    notice->id = "liturgiaAviso";
    engine::RectShape* card = display.newRect(*notice, 0, noticeY, noticeWidth, noticeHeight);
    card->fill = {0.05, 0.1, 0.25, 0.7};
    card->cornerRadius = 24;
    card->stroke = {0.85, 0.7, 0.35, 0.9};
    card->strokeWidth = 3;
    const liturgyWords& words = wordsFor(idioma_);
    engine::TextObject* text = display.newText(*notice, {.text = words.onlyPortuguese, .font = "system",
                                                         .fontSize = 32, .width = noticeWidth - 60, .align = centred,
                                                         .color = white});
    text->y = noticeY - 40;
    noticeWords_ = text;
    engine::TextObject* touch = display.newText(*notice, {.text = words.showAnyway, .font = "systemBold",
                                                          .fontSize = 34, .align = centred,
                                                          .color = gold});
    touch->id = "mostrarLiturgia";
    touch->y = noticeY + 55;
    noticeTouch_ = touch;
    listen(*touch, [this] {
        shownAnyway_ = true;
        showPanelOrNotice();
        // The owner is told last, when the visibility has already been brought up to date.
        if (options_.onShownAnyway) options_.onShownAnyway();
    });
    notice_ = notice.get();
    showPanelOrNotice();
    return notice;
}

// Empty until the first request fixes firstDay_, and again after onClose. With addDias_ at -1 it
// is the day before firstDay_.
std::optional<engine::LocalTime> controleLiturgia::shownDay() const {
    if (!firstDay_) return std::nullopt;
    return daysFrom(*firstDay_, addDias_);
}

// The date of the day shown; a touch on it goes back to the first day
// while another is shown.
void controleLiturgia::showDate() {
    engine::TextObject* date = dia_.get();
    const std::optional<engine::LocalTime> day = shownDay();
    if (!date || !day) return;
    const liturgyWords& words = wordsFor(idioma_);
    // An earlier, longer date may have shrunk the text, so fitting starts again from 28 and goes
    // down by 2 to 20 at the least.
    date->setSize(dateSize);
    date->setText(longDate(*day, idioma_));
    while (date->lines().lines.size() > 1 && date->size() > minDateSize) date->setSize(date->size() - 2);
    if (engine::TextObject* back = hoje_.get()) {
        back->setText(words.backToToday);
        back->isVisible = addDias_ != 0;
    }
    if (engine::TextObject* kept = guardado_.get()) {
        // keptOn_ has a value only while the day shown came from the cache, so the mark disappears
        // with the next request.
        kept->setText(keptOn_ ? std::string(words.kept) + " " + shortDate(*keptOn_, idioma_) : "");
        kept->isVisible = keptOn_.has_value();
    }
    date->isVisible = true;
}

void controleLiturgia::showTitle(const std::string& text) {
    engine::TextObject* title = titulo_.get();
    if (!title) return;
    title->setText(text);
    for (double size : titleSizes) {
        title->setSize(size);
        if (title->lines().lines.size() <= 1) return;
    }
    title->setSize(twoLineSize);
    if (title->lines().lines.size() <= 2) return;
    // Cut what two lines cannot hold, at a character, with its mark.
    std::size_t keep = 0, over = text.size();
    // Halves the range between keep, a length that fits, and over, one that does not. With 100
    // bytes of which 60 fit, it tries 50, 75, 62, 56, 59, 60 and 61, and ends with keep at 60.
    while (over - keep > 1) {
        const std::size_t middle = (keep + over) / 2;
        title->setText(utf8Prefix(text, middle) + "…");
        if (title->lines().lines.size() <= 2) keep = middle;
        else over = middle;
    }
    // The last length tried may have been one that did not fit, so the text is set again from
    // keep.
    title->setText(utf8Prefix(text, keep) + "…");
}

void controleLiturgia::backToFirstDay() {
    if (addDias_ == 0 || loading_) return;
    // Steps back by the whole distance: three days ahead gives a step of -3 and addDias_ returns
    // to 0.
    stepDay(-addDias_);
}

void controleLiturgia::retry() {
    if (loading_) return;
    // A step of 0 asks for the same day again, and the reset inside stepDay takes the failure
    // notice away.
    stepDay(0);
}

// What went wrong, in the panel's language, where the readings would be;
// the service's own word when it gave one in the panel's language.
void controleLiturgia::showProblem(const liturgyReply& reply) {
    engine::TextObject* notice = aviso_.get();
    // A reply without a problem leaves the notice as it is; reset hid it before a step or a retry.
    if (!notice || reply.problem == replyProblem::none) return;
    const liturgyWords& words = wordsFor(idioma_);
    std::string what = reply.problem == replyProblem::noConnection ? words.noConnection : words.noLiturgy;
    if (reply.problem == replyProblem::noLiturgy && reply.serviceMessage && idioma_ == 1) {
        what = *reply.serviceMessage;
        // Line breaks and other control characters become spaces, so the notice breaks only where
        // it is meant to. Without the cast, bytes of accented letters would be negative where char
        // is signed, and be blanked too.
        for (char& c : what)
            if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    }
    notice->setText(what + "\n" + words.tryAgain);
    notice->isVisible = true;
}

// Leaves firstDay_ and addDias_ alone; create sets them anew.
void controleLiturgia::remove() {
    scope_.cancelAll();  // the reply on its way, with the rest
    pending_ = {};
    loading_ = false;
    if (engine::Group* panel = group_.get()) panel->removeSelf();
    group_.reset();
    if (engine::Group* notice = notice_.get()) notice->removeSelf();
    notice_.reset();
    rowButtons_.clear();
    buttons_.clear();
    holder_.reset();
}

engine::ImageObject* controleLiturgia::addControl(engine::Group& panel, const char* image, const char* id, double x,
                                                  double y, bool shown, Action act) {
    engine::ImageObject* control = runtime_.display().newImage(panel, image, x, y);
    control->id = id;
    control->isVisible = shown;
    listen(*control, std::move(act));
    return control;
}

// The listener is held by the control it refers to, and so is the action moved into it.
void controleLiturgia::listen(engine::DisplayObject& control, Action act) {
    control.addTouchListener([this, &control, act = std::move(act)](engine::TouchEvent& event) {
        return onControlTouch(control, act, event);
    });
}

// A control acts on the release of a touch it still holds; a finger that
// wanders more than 10 units is handed to the row, which scrolls with it.
bool controleLiturgia::onControlTouch(engine::DisplayObject& control, const Action& act, engine::TouchEvent& event) {
    engine::Stage* stage = control.stage();
    const bool holding = holder_.get() == &control;
    switch (event.phase) {
        case engine::TouchPhase::began:
            holder_ = &control;
            touchX_ = event.x;
            touchY_ = event.y;
            // With the focus set, the finger's later events come to this control even when it
            // slides off it.
            if (stage) stage->setFocus(&control, event.id);
            break;
        case engine::TouchPhase::moved:
            if (!holding) break;
            // Each axis is measured alone: 8 across and 8 down is still a touch, 11 across is a
            // scroll.
            if (std::abs(event.x - touchX_) > handOverDistance || std::abs(event.y - touchY_) > handOverDistance) {
                // Once the holder is cleared, the release of this finger no longer acts.
                holder_.reset();
                if (engine::ScrollView* row = row_.get())
                    row->takeFocus(event);
                else if (stage)
                    stage->setFocus(nullptr, event.id);
            }
            break;
        case engine::TouchPhase::cancelled:
            if (holding) holder_.reset();
            break;
        case engine::TouchPhase::ended:
            if (!holding) break;
            holder_.reset();
            if (stage) stage->setFocus(nullptr, event.id);
            wiggle(runtime_.transitions(), control);
            // Comes last: for a reading button the action calls the owner, who may call close, and
            // that removes the row with this control in it.
            act();
            break;
    }
    return true;
}

// Changes addDias_ first and then relies on reset leaving it alone. reset also brings the start
// button back, so it has to be hidden again before the request.
void controleLiturgia::stepDay(int step) {
    addDias_ += step;
    reset();
    setShown(btnIniciar_, false);
    request();
}

void controleLiturgia::onStart() {
    // The owner hears id 0 with no readings when the panel starts and -1 when it closes; opened
    // readings carry their button's id.
    if (options_.onSelectedLiturgia) options_.onSelectedLiturgia(0, {});
    setShown(btnIniciar_, false);
    request();
}

// The close button stands for the state: onReply shows it after any reply, so a failed request
// counts as loaded too.
bool controleLiturgia::isLoaded() const {
    const engine::ImageObject* closeButton = btnIniciado_.get();
    return closeButton && closeButton->isVisible;
}

// Does nothing before the start or while the first reply is awaited.
void controleLiturgia::close() {
    if (isLoaded()) onClose();
}

void controleLiturgia::onClose() {
    if (options_.onSelectedLiturgia) options_.onSelectedLiturgia(-1, {});
    reset();
    addDias_ = 0;
    // Forgetting the first day makes the next start reckon it from the clock again, for instance
    // after midnight.
    firstDay_.reset();
}

void controleLiturgia::request() {
    // A newer request replaces the older one, whose late reply could otherwise be shown under the
    // wrong day.
    if (pending_) runtime_.http().cancel(pending_);
    loading_ = true;
    if (engine::ImageObject* spinner = progress_.get()) {
        spinner->isVisible = true;
        spin();
    }
    stopFetchingAhead();
    const engine::LocalTime now = runtime_.device().localTime();
    // Old replies are cleared out once in the life of this object, not at each request.
    if (!pruned_) {
        cache_.prune(now);
        pruned_ = true;
    }
    // Fixed by the first request, so the arrows count from the same day even when midnight passes
    // while the panel is open.
    if (!firstDay_) firstDay_ = firstLiturgyDay(now);
    const engine::LocalTime day = daysFrom(*firstDay_, addDias_);
    // onReply files the answer under this day, whatever the clock says by then.
    requested_ = day;
    // Cleared before showDate, which would otherwise mark the new day as a kept one.
    keptOn_.reset();
    showDate();
    const std::string url = liturgyRequestUrl(liturgyUrl_, day);
    runtime_.log().line("Requisição: " + engine::oneLine(url));
    // The last argument names this object as the owner, which lets remove cancel the request
    // together with its other work.
    pending_ = runtime_.http().get(url, [this](const engine::HttpResponse& response) { onReply(response); }, this);
}

// One turn a second while loading; it stops at the end of the turn in
// which the reply came.
void controleLiturgia::spin() {
    engine::ImageObject* spinner = progress_.get();
    // A turn still running from an earlier request is left to finish; its end sees loading_ and
    // goes on turning.
    if (!spinner || runtime_.transitions().isRunning(spinTurn_)) return;
    spinner->rotation = 0;
    engine::TransitionSpec turn = motion({{engine::Property::rotation, 360.0}}, spinMs);
    turn.onComplete = [this] {
        engine::ImageObject* spinner = progress_.get();
        if (!spinner) return;
        if (loading_) {
            // The turn goes to 360, so each new one has to start from 0.
            spinner->rotation = 0;
            spin();
        } else {
            spinner->isVisible = false;
        }
    };
    spinTurn_ = runtime_.transitions().to(spinner, std::move(turn));
}

void controleLiturgia::onReply(const engine::HttpResponse& response) {
    // The request is finished, so request must not try to cancel it later.
    pending_ = {};
    liturgyReply reply = readReply(response);
    for (const std::string& line : reply.log) runtime_.log().line(line);
    // Must be false before fetchAhead below, since fetchNextAhead refuses to start while loading.
    loading_ = false;
    // Whatever came, the panel keeps its arrows and its close button.
    for (auto* control : {&btnIniciado_, &next_, &prior_}) setShown(*control, true);
    // No network, or a service that fails: the day as it was kept, if it was.
    const bool failed = reply.transportError || response.status >= 500;
    // Without a transport error, a 404 counts as the service's answer and goes to showReply, while
    // a 503 tries the kept day first. If nothing usable was kept, the failure itself is shown.
    if (failed && showKept(requested_)) return;
    // Worked out before the reply is moved away in the next line.
    const bool readable = reply.problem == replyProblem::none && reply.data;
    showReply(std::move(reply));
    if (!readable) return;
    // The raw body is stored, so that showKept can put it through the same readReply.
    cache_.keep(requested_, response.body, runtime_.device().localTime());
    fetchAhead(requested_);
}

// A reply on the panel; a failure says so where the readings would be,
// in a touch that asks again.
void controleLiturgia::showReply(liturgyReply reply) {
    showProblem(reply);
    // Without a connection only the notice appears; an answer that holds no liturgy still lights
    // the flame.
    if (reply.transportError) return;
    if (engine::Group* flame = vela_.get()) flame->isVisible = true;
    if (reply.candle) showCandle(*reply.candle);
    // Kept beyond this call, because openReading takes the texts from it when a button is touched.
    if (reply.data) data_ = std::move(reply.data);
    if (reply.title) showTitle(*reply.title);
    buttons_ = std::move(reply.buttons);
    // Button k in the row stands for buttons_[k], the index openReading gets.
    for (std::size_t k = 0; k < buttons_.size(); ++k) addReadingButton(buttons_[k], k);
}

bool controleLiturgia::showKept(const engine::LocalTime& day) {
    const std::optional<keptReply> kept = cache_.find(day);
    if (!kept) return false;
    // Dressed as a successful answer, so a stored body takes the same path as a fresh one.
    engine::HttpResponse stored;
    stored.ok = true;
    stored.status = 200;
    stored.body = kept->body;
    liturgyReply reply = readReply(stored);
    // A stored body that can't be read counts as not kept, and onReply goes on to show the
    // failure.
    if (reply.problem != replyProblem::none) return false;
    runtime_.log().line("Sem conexão: liturgia de " + liturgyCache::fileNameOf(day) + " guardada em " +
                        std::to_string(kept->keptOn.day) + "/" + std::to_string(kept->keptOn.month));
    // Set before showDate, which writes the kept mark from it.
    keptOn_ = kept->keptOn;
    showDate();
    showReply(std::move(reply));
    return true;
}

// With a day loaded from the service, the six after it that are not kept
// yet are asked for, one after the other, without a sign on the panel: a
// week is then there for a chapel or a train without network. One request
// a day: the only form of request the app knows the service to answer.
void controleLiturgia::fetchAhead(const engine::LocalTime& from) {
    stopFetchingAhead();
    // With the cache off there would be nowhere to put the replies.
    if (!cache_.enabled()) return;
    // With the 10th loaded and the 12th already kept, the queue becomes 11, 13, 14, 15, 16.
    for (int k = 1; k <= daysAhead; ++k)
        if (const engine::LocalTime day = daysFrom(from, k); !cache_.has(day)) ahead_.push_back(day);
    fetchNextAhead();
}

void controleLiturgia::fetchNextAhead() {
    // Ends the chain when the queue is empty, and gives way to a request of the user's own.
    if (ahead_.empty() || loading_) return;
    const engine::LocalTime day = ahead_.front();
    // Taken off the queue before asking, so a day is tried once in a run, whatever comes back.
    ahead_.erase(ahead_.begin());
    const std::string url = liturgyRequestUrl(liturgyUrl_, day);
    runtime_.log().line("Pedido antecipado: " + engine::oneLine(url));
    aheadPending_ = runtime_.http().get(
        url, [this, day](const engine::HttpResponse& response) { onAheadReply(day, response); }, this);
}

void controleLiturgia::onAheadReply(const engine::LocalTime& day, const engine::HttpResponse& response) {
    aheadPending_ = {};
    if (!response.ok) {
        runtime_.log().line("Pedidos antecipados interrompidos: " + engine::oneLine(response.error));
        // One failure ends the whole run, rather than repeating it for the remaining days.
        ahead_.clear();
        return;
    }
    const liturgyReply reply = readReply(response);
    if (reply.problem != replyProblem::none || !reply.data) {
        // The service has nothing for that day: nor, likely, for the next.
        runtime_.log().line("Pedidos antecipados interrompidos: sem liturgia para " + liturgyCache::fileNameOf(day));
        ahead_.clear();
        return;
    }
    cache_.keep(day, response.body, runtime_.device().localTime());
    // The next day is asked for only now, so the requests ahead never overlap.
    fetchNextAhead();
}

// The user's own request goes first: what was being fetched ahead stops.
void controleLiturgia::stopFetchingAhead() {
    if (aheadPending_) runtime_.http().cancel(aheadPending_);
    aheadPending_ = {};
    ahead_.clear();
}

// Gives the panel its closed look but keeps addDias_ and firstDay_, which stepDay needs; onClose
// clears those itself.
void controleLiturgia::reset() {
    showTitle(liturgiaDiaria);
    if (engine::TextObject* notice = aviso_.get()) notice->isVisible = false;
    for (auto* text : {&dia_, &hoje_, &guardado_})
        if (engine::TextObject* shown = text->get()) shown->isVisible = false;
    setShown(btnIniciar_, true);
    setShown(btnIniciado_, false);
    setShown(progress_, false);
    std::size_t at = 0;
    if (engine::ScrollView* row = row_.get()) {
        // The index is read before the row leaves its parent, so that the new row takes the same
        // place among the panel's children.
        at = row->parent()->indexOf(row);
        row->removeSelf();
    }
    // The finger may still be holding a button of the row just removed.
    holder_.reset();
    rowButtons_.clear();
    buttons_.clear();
    buildRow(at);
    if (engine::Group* flame = vela_.get()) flame->isVisible = false;
    setShown(next_, false);
    setShown(prior_, false);
    showCandle("default");
}

void controleLiturgia::showCandle(const std::string& key) {
    // A key without a picture shows the default candle; setting each image in turn leaves exactly
    // one visible.
    const std::string shown = velas_.count(key) ? key : "default";
    for (auto& [candleKey, image] : velas_) setShown(image, candleKey == shown);
}

void controleLiturgia::buildRow(std::size_t at) {
    engine::Group* panel = group_.get();
    if (!panel) return;
    engine::ScrollViewOptions options;
    options.width = rowWidth_;
    options.height = rowHeight;
    options.axis = engine::ScrollAxis::horizontal;
    options.isBounceEnabled = true;
    auto row = std::make_unique<engine::ScrollView>(runtime_.transitions(), runtime_.frames(), options);
    row->id = "row";
    row->x = rowMargin;
    row->y = rowY;
    auto background = std::make_unique<engine::RectShape>(rowWidth_, rowHeight);
    // Clear until its first reading: an empty row would be a bare dark box
    // under the panel.
    background->fill = {0, 0, 0, 0};
    // The reference is taken before the move, after which the local pointer is empty.
    rowBackground_ = background.get();
    row->insertAt(0, std::move(background));
    row_ = row.get();
    // An index past the end is brought back to the number of children, which appends the row.
    panel->insertAt(std::min(at, panel->numChildren()), std::move(row));
}

// The first four buttons stand centred in the row, 250 apart; the others
// are reached by scrolling.
void controleLiturgia::addReadingButton(const readingButton& button, std::size_t k) {
    engine::ScrollView* row = row_.get();
    if (!row) return;
    if (engine::RectShape* background = rowBackground_.get()) background->fill = {0, 0, 0, 0.15};
    engine::Display& display = runtime_.display();
    // In a row 1000 wide the first four centres are 125, 375, 625 and 875. A fifth stands at 1125,
    // and the scroll width set below grows to 1250.
    const double x = (rowWidth_ - buttonSpacing) / 2 - buttonSpacing + buttonSpacing * static_cast<double>(k);
    const double y = rowHeight / 2;
    engine::Group* holder = display.newGroup(row->content());
    holder->id = "leitura" + std::to_string(k + 1);
    holder->x = x;
    holder->y = y;
    engine::ImageObject* card = display.newImage(*holder, button.icon, 0, 0);
    engine::TextObject* label = display.newText(
        *holder, {.text = button.label, .font = "systemBold", .fontSize = labelSize, .align = centred, .color = black});
    // Places inside the holder count from its centre, so 50 from the top of the row becomes 50 -
    // 107.5 = -57.5.
    label->y = 50 - y;
    fitInCard(*label, card->width(), 50);
    if (!button.caption.empty()) {
        engine::TextObject* caption = display.newText(
            *holder, {.text = button.caption, .font = "system", .fontSize = captionSize, .align = centred, .color = white});
        caption->y = 140 - y;
        fitInCard(*caption, card->width(), -15);
    }
    // Captures the index rather than the button, because buttons_ is emptied and refilled with
    // each new day.
    listen(*holder, [this, k] { openReading(k); });
    rowButtons_.push_back(holder);
    // The same margin after the last button as before the first.
    row->setScrollWidth(x + buttonSpacing / 2);
}

void controleLiturgia::openReading(std::size_t k) {
    // Guards against an index from a row whose buttons_ have since been cleared.
    if (k >= buttons_.size()) return;
    const readingList leituras = readingsOf(buttons_[k], data_.get());
    // A button whose readings can't be found in the data stays silent instead of opening an empty
    // page.
    if (leituras.empty() || !options_.onSelectedLiturgia) return;
    options_.onSelectedLiturgia(buttons_[k].id, leituras);
}

}  // namespace terco
