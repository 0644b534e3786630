#pragma once
// One-shot timers on the app clock. A timer may belong to an owner (a display
// object, a scene, a module); cancelling by owner is how pending work dies
// with its target. Ids are never reused, so a stale id is harmless.
#include <cstdint>
#include <functional>
#include <map>

namespace engine {

struct TimerId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const TimerId&) const = default;
};

class Timers {
public:
    using Callback = std::function<void()>;

    TimerId after(double delayMs, Callback callback, const void* owner = nullptr);
    // False when the timer already fired or was cancelled.
    bool cancel(TimerId id);
    void cancelOwnedBy(const void* owner);
    bool isPending(TimerId id) const;
    std::size_t pendingCount() const { return timers_.size(); }
    // When the earliest pending timer is due; infinity when none is.
    double nextDueMs() const;

    // Fires every timer due at or before nowMs, in due order. A timer created
    // by a callback fires at the earliest on the next update.
    void update(double nowMs);
    double now() const { return nowMs_; }

private:
    struct Timer {
        double dueMs;
        std::uint64_t order;
        const void* owner;
        Callback callback;
    };
    std::map<std::uint64_t, Timer> timers_;
    std::uint64_t nextId_ = 1;
    double nowMs_ = 0;
};

}  // namespace engine
