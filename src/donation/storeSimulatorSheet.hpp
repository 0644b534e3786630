#pragma once
// The purchase sheet of the desktop store simulator, drawn by the app over
// everything on screen: it names the product and its price, says plainly that
// this is a simulation and nothing is charged, and offers to confirm, cancel
// or make the purchase fail. Until it has gone it takes every touch and
// every key, and the back key cancels.
#include <functional>

#include "engine/display/display.hpp"
#include "engine/store/storeRecords.hpp"

namespace terco {

struct AppState;

class storeSimulatorSheet {
public:
    explicit storeSimulatorSheet(AppState& state);
    ~storeSimulatorSheet();
    storeSimulatorSheet(const storeSimulatorSheet&) = delete;
    storeSimulatorSheet& operator=(const storeSimulatorSheet&) = delete;

    // One sheet at a time: a request while one waits for its answer fails at
    // once.
    void show(const engine::PurchaseSheetRequest& request);
    // Shown and not yet answered.
    bool isWaiting() const { return static_cast<bool>(answer_); }
    engine::Group* group() const { return sheet_.get(); }

private:
    void build(const engine::PurchaseSheetRequest& request);
    void addButtons(engine::Group& panel);
    void answer(engine::PurchaseAnswer answer);
    void close();

    AppState& state_;
    engine::Ref<engine::Group> sheet_, panel_;
    std::function<void(engine::PurchaseAnswer)> answer_;
    double panelRestY_ = 0, panelHiddenY_ = 0;
};

}  // namespace terco
