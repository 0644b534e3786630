#pragma once
// Completions waiting for the main loop. A backend queues them where a play
// ends (a stop, a replacement, the end of the sound) and delivers them from
// update(), so a completion handler never runs inside the call that ended
// the play and may itself play, stop or dispose freely.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

class CompletionQueue {
public:
    using Handler = std::function<void(bool completed)>;

    void push(Handler handler, bool completed) {
        if (handler) pending_.push_back({std::move(handler), completed});
    }

    // Delivers what was queued before the call; what the handlers queue
    // waits for the next delivery, so a handler cannot keep update() busy.
    void deliver() {
        std::vector<Entry> batch;
        batch.swap(pending_);
        for (Entry& entry : batch) entry.handler(entry.completed);
    }

    bool empty() const { return pending_.empty(); }

private:
    struct Entry {
        Handler handler;
        bool completed;
    };
    std::vector<Entry> pending_;
};

}  // namespace engine
