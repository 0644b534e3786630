#pragma once
// The liturgy panel of the home screen: a candle in the colour of the day,
// the day's title, a start button that asks the liturgy service for the
// day, prior and next buttons that step a day back or on, a close button,
// and a row of reading buttons that open the texts.
//
// One request at a time: while it runs the buttons that could start another
// are hidden. The reply arrives on the app's thread and belongs to this
// object: once it is destroyed or its panel removed, a reply still on its
// way is dropped.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/ownerScope.hpp"
#include "engine/display/shapes.hpp"
#include "engine/net/http.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/widget/scrollView.hpp"
#include "liturgy/liturgyCache.hpp"
#include "liturgy/liturgyReply.hpp"
#include "liturgy/readingRecord.hpp"
#include "shell/screenFrame.hpp"

namespace terco {

inline constexpr const char* liturgiaDiaria = "LITURGIA DIÁRIA";

struct controleLiturgiaOptions {
    // 0: the start button was released (before the request goes out);
    // -1: the loaded panel was closed; 1 to 5: a reading button was
    // released and its forms are in the list (never empty).
    std::function<void(int id, const readingList& leituras)> onSelectedLiturgia;
    int idioma = 1;  // the language of the panel's own words
    // Outside Portuguese, the notice's touch has shown the panel anyway.
    std::function<void()> onShownAnyway;
};

class controleLiturgia {
public:
    // `liturgyUrl`: the service's base address; empty: the standard one.
    // `keepReplies`: the replies are kept beside the settings for days
    // without network (--liturgy-cache).
    controleLiturgia(engine::Runtime& runtime, const ScreenFrame& frame, std::string liturgyUrl = {},
                     bool keepReplies = true);
    ~controleLiturgia();
    controleLiturgia(const controleLiturgia&) = delete;
    controleLiturgia& operator=(const controleLiturgia&) = delete;

    // Builds the idle panel (its origin is the centre of its base) for the
    // caller to place and insert; addDias back to 0.
    std::unique_ptr<engine::Group> create(controleLiturgiaOptions options);
    // Outside Portuguese the panel gives way to this word, where the panel
    // stands: the daily liturgy is Portuguese, with a touch that shows it
    // anyway. Placed as the panel is; setLanguage shows one of the two.
    std::unique_ptr<engine::Group> createNotice();
    // Removes the panel, if there is one, and drops a reply on its way.
    void remove();
    // Asks for the day `addDias` days from today; the spinner turns until
    // the reply.
    void request();
    // The day's texts are shown, with the close button that puts the panel
    // back to its idle state.
    bool isLoaded() const;
    // What the close button does, once the day is loaded.
    void close();

    // The panel's own words follow the language chosen on the home screen,
    // and outside Portuguese the notice stands in its place until touched.
    void setLanguage(int idioma);
    engine::Group* notice() const { return notice_.get(); }
    // The panel stands on the home screen, not the notice.
    bool panelShown() const { return idioma_ == 1 || shownAnyway_; }

    int addDias() const { return addDias_; }
    // The day shown or asked for; none before the first request.
    std::optional<engine::LocalTime> shownDay() const;
    bool loading() const { return loading_; }
    // The replies kept for days without network.
    liturgyCache& cache() { return cache_; }
    // The day shown came from the kept replies: when it was kept.
    std::optional<engine::LocalTime> keptOn() const { return keptOn_; }
    // The last reply that decoded as JSON; nullptr before the first.
    const nlohmann::json* data() const { return data_.get(); }

    // What tests and the home scene look at; nullptr when not built.
    engine::Group* group() const { return group_.get(); }
    engine::TextObject* titulo() const { return titulo_.get(); }
    // The date of the day shown, with the way back to the first day.
    engine::TextObject* dia() const { return dia_.get(); }
    // What went wrong with the last request, in a touch that asks again.
    engine::TextObject* aviso() const { return aviso_.get(); }
    // The way back to the first day, while another is shown.
    engine::TextObject* hoje() const { return hoje_.get(); }
    // Offline: when the day shown was kept.
    engine::TextObject* guardado() const { return guardado_.get(); }
    engine::ImageObject* btnIniciar() const { return btnIniciar_.get(); }
    engine::ImageObject* btnIniciado() const { return btnIniciado_.get(); }
    engine::ImageObject* progress() const { return progress_.get(); }
    engine::ImageObject* prior() const { return prior_.get(); }
    engine::ImageObject* next() const { return next_.get(); }
    engine::Group* vela() const { return vela_.get(); }
    // The candle of a key ("default", "verde", ...).
    engine::ImageObject* candle(const std::string& key) const;
    // The candle shown: exactly one is.
    std::string candleShown() const;
    engine::ScrollView* row() const { return row_.get(); }
    // The k-th reading button of the row (from 0), and how many there are.
    engine::Group* readingButtonAt(std::size_t k) const;
    std::size_t readingButtonCount() const { return rowButtons_.size(); }

private:
    using Action = std::function<void()>;

    engine::ImageObject* addControl(engine::Group& panel, const char* image, const char* id, double x, double y,
                                    bool shown, Action act);
    void listen(engine::DisplayObject& control, Action act);
    bool onControlTouch(engine::DisplayObject& control, const Action& act, engine::TouchEvent& event);
    void stepDay(int step);
    void backToFirstDay();
    void retry();
    void showDate();
    void showProblem(const liturgyReply& reply);
    void showTitle(const std::string& text);
    void showPanelOrNotice();
    void showReply(liturgyReply reply);
    bool showKept(const engine::LocalTime& day);
    void fetchAhead(const engine::LocalTime& from);
    void fetchNextAhead();
    void onAheadReply(const engine::LocalTime& day, const engine::HttpResponse& response);
    void stopFetchingAhead();
    void onStart();
    void onClose();
    void onReply(const engine::HttpResponse& response);
    void reset();
    void spin();
    void showCandle(const std::string& key);
    void buildRow(std::size_t at);
    void addReadingButton(const readingButton& button, std::size_t k);
    void openReading(std::size_t k);

    engine::OwnerScope scope_;  // first: cancels last
    engine::Runtime& runtime_;
    std::string liturgyUrl_;
    double rowWidth_;
    controleLiturgiaOptions options_;
    int addDias_ = 0;
    int idioma_ = 1;
    // The day the arrows step from, fixed by the first request after the
    // panel is built or closed: browsing past Saturday 16:00 moves nothing.
    std::optional<engine::LocalTime> firstDay_;
    bool loading_ = false;
    std::shared_ptr<const nlohmann::json> data_;
    std::vector<readingButton> buttons_;
    engine::HttpRequestId pending_;
    engine::LocalTime requested_;  // the day of the request under way or last answered
    std::optional<engine::LocalTime> keptOn_;
    liturgyCache cache_;
    bool pruned_ = false;
    // The days after the one loaded still to be fetched, quietly, one at a
    // time, for the cache.
    std::vector<engine::LocalTime> ahead_;
    engine::HttpRequestId aheadPending_;

    engine::Ref<engine::Group> group_, notice_;
    engine::Ref<engine::TextObject> noticeWords_, noticeTouch_;
    bool shownAnyway_ = false;
    engine::Ref<engine::TextObject> titulo_, dia_, aviso_, hoje_, guardado_;
    engine::Ref<engine::ImageObject> btnIniciar_, btnIniciado_, progress_, prior_, next_;
    std::map<std::string, engine::Ref<engine::ImageObject>> velas_;
    engine::Ref<engine::Group> vela_;
    engine::Ref<engine::ScrollView> row_;
    engine::Ref<engine::RectShape> rowBackground_;
    std::vector<engine::Ref<engine::Group>> rowButtons_;
    engine::TransitionId spinTurn_;

    // The control holding the touch, and where the touch began.
    engine::Ref<engine::DisplayObject> holder_;
    double touchX_ = 0, touchY_ = 0;
};

}  // namespace terco
