#pragma once
// Completions waiting for the main loop. A backend queues them where a play
// ends (a stop, a replacement, the end of the sound) and delivers them from
// update(), so a completion handler never runs inside the call that ended
// the play and may itself play, stop or dispose freely. Each carries the
// owner of its play: cancelOwnedBy() drops it, even while a delivery runs.
#include <cstdint>
#include <deque>
#include <functional>
#include <utility>

namespace engine {

class CompletionQueue {
public:
    using Handler = std::function<void(bool completed)>;

    void push(Handler handler, bool completed, const void* owner) {
        if (handler) pending_.push_back({std::move(handler), completed, owner, nextSerial_++});
    }

    // Delivers what was queued before the call; what the handlers queue
    // waits for the next delivery, so a handler cannot keep update() busy.
    void deliver() {
        const std::uint64_t end = nextSerial_;
        while (!pending_.empty() && pending_.front().serial < end) {
            Entry entry = std::move(pending_.front());
            pending_.pop_front();
            entry.handler(entry.completed);
        }
    }

    void cancelOwnedBy(const void* owner) {
        if (!owner) return;
        std::erase_if(pending_, [owner](const Entry& entry) { return entry.owner == owner; });
    }

    bool empty() const { return pending_.empty(); }

private:
    struct Entry {
        Handler handler;
        bool completed;
        const void* owner;
        std::uint64_t serial;
    };
    std::deque<Entry> pending_;
    std::uint64_t nextSerial_ = 0;
};

}  // namespace engine
