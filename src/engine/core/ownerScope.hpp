#pragma once
// The one owner rule for pending work. Whatever an object registers (timers,
// transitions, frame listeners, key and touch listeners, audio completions,
// HTTP replies, store events) it registers under its own address, and an
// OwnerScope member cancels all of it when the object goes: no destructor has
// to remember a cancel.
//
// Declare the scope as the owner's first member: members go in reverse
// order, so it cancels last, after whatever the other members' destructors
// registered or queued (a stop's completion) on their way out.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class OwnerScope {
public:
    // `registries`: what the owner registers with, each with
    // cancelOwnedBy(const void*): the runtime, which covers every service,
    // or single services where no runtime is at hand.
    // `owner` is only an address to match: it is never read (the object is
    // still being built when its first member is).
    template <class Owner, class... Registries>
    explicit OwnerScope(Owner* owner, Registries&... registries)
        : owner_(static_cast<const void*>(owner)), cancels_{Cancel([&registries](const void* key) { registries.cancelOwnedBy(key); })...} {}
    ~OwnerScope() { cancelAll(); }
    OwnerScope(const OwnerScope&) = delete;
    OwnerScope& operator=(const OwnerScope&) = delete;

    const void* owner() const { return owner_; }
    // Cancels what the owner registered so far; it may register again.
    void cancelAll() const {
        for (const Cancel& cancel : cancels_) cancel(owner_);
    }
    // For a callback handed to code that keeps no owner (a purchase sheet's
    // answer): the returned callback does nothing once this scope has gone.
    template <class Callback>
    auto guard(Callback callback) const {
        return [life = std::weak_ptr<void>(life_), callback = std::move(callback)](auto&&... args) {
            if (!life.expired()) callback(std::forward<decltype(args)>(args)...);
        };
    }

private:
    using Cancel = std::function<void(const void*)>;
    const void* owner_;
    std::vector<Cancel> cancels_;
    std::shared_ptr<void> life_ = std::make_shared<char>(0);
};

}  // namespace engine
