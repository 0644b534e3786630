/*
 * Plays back preset answers: activate() applies those about the start, decide() those about a
 * purchase.
 */
#include "engine/store/scriptedStore.hpp"

namespace engine {

ScriptedStore::ScriptedStore(Timers& queue, std::vector<ProductRecord> catalogue, ScriptedStoreAnswers answers)
    : BasicStore("Scripted Store", queue, std::move(catalogue)), answers_(std::move(answers)) {}

void ScriptedStore::activate() {
    setCanLoadProducts(answers_.canLoadProducts);
    const int activation = ++activation_;
    const bool atOnce = answers_.activationMs <= 0;
    setActive(answers_.becomesActive && atOnce);
    if (!answers_.becomesActive || atOnce) return;
    post(answers_.activationMs, [this, activation] {
        // Start 1's timer finds activation_ at 2 after a second start and does nothing.
        if (activation == activation_) setActive(true);
    });
}

void ScriptedStore::decide(const Transaction& purchasing) {
    // The purchase stays in awaiting_, where answerHeld() finds it.
    if (answers_.answerDelayMs < 0) return;
    settle(purchasing.id, answers_.answer, answers_.answerDelayMs);
}

void ScriptedStore::answerHeld(PurchaseAnswer answer) {
    // awaitingAnswer() returns a copy of the ids, which matters because settle() erases from
    // awaiting_ during the loop.
    for (std::uint64_t id : awaitingAnswer()) settle(id, answer);
}

}  // namespace engine
