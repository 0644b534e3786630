#pragma once
// A store whose answers a test (or a headless run) sets beforehand: whether
// it becomes active after start and when, whether it can load products, and
// how and how soon each purchase ends. It draws nothing.
#include <string>
#include <vector>

#include "engine/store/basicStore.hpp"

namespace engine {

struct ScriptedStoreAnswers {
    bool becomesActive = true;
    double activationMs = 0;  // from start to active
    bool canLoadProducts = true;
    PurchaseAnswer answer = PurchaseAnswer::confirm;
    // From "purchasing" to the answer; negative holds every purchase until
    // answerHeld().
    double answerDelayMs = 400;
    std::string failureText = "Payment declined by the scripted store.";
};

class ScriptedStore : public BasicStore {
public:
    ScriptedStore(Timers& queue, std::vector<ProductRecord> catalogue, ScriptedStoreAnswers answers = {});

    // Changes apply from the next start or purchase on.
    ScriptedStoreAnswers& answers() { return answers_; }
    // Answers every purchase held so far; the events follow on the queue.
    void answerHeld(PurchaseAnswer answer);
    // Turns the store off (or on) at once, as a phone losing its account might.
    void setActiveNow(bool active) { setActive(active); }

protected:
    void activate() override;
    void decide(const Transaction& purchasing) override;
    std::string failureText() const override { return answers_.failureText; }

private:
    ScriptedStoreAnswers answers_;
    int activation_ = 0;  // a later start outdates an earlier start's activation
};

}  // namespace engine
