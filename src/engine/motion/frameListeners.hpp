#pragma once
// Per-frame callbacks receiving the frame time. Removing a listener from
// inside a callback is safe.
//
// While any listener is registered, a window runs frames at 60 a second
// (drawing only those in which something on screen changed). A listener
// that has nothing to do most of the time (a world at rest, a scroll view
// standing still) says so with an idle test, and lets an idle screen sleep
// until an event, a timer or a transition wakes it; it is still called on
// every frame that runs.
#include <cstdint>
#include <functional>
#include <map>

namespace engine {

struct FrameEvent {
    double time = 0;     // app ms at this frame
    double dt = 0;       // ms since the previous frame
    std::uint64_t frame = 0;
};

class FrameListeners {
public:
    using Listener = std::function<void(const FrameEvent&)>;
    using IdleTest = std::function<bool()>;
    int add(Listener listener, const void* owner = nullptr, IdleTest isIdle = {});
    bool remove(int id);
    void cancelOwnedBy(const void* owner);
    std::size_t count() const { return listeners_.size(); }
    void run(const FrameEvent& event);
    // Some listener has work for the next frame: one without an idle test,
    // or one whose test says it is busy.
    bool wantFrames() const;

private:
    struct Entry {
        const void* owner;
        Listener listener;
        IdleTest isIdle;
    };
    std::map<int, Entry> listeners_;
    int nextId_ = 1;
};

}  // namespace engine
