#pragma once
// Per-frame callbacks receiving the frame time. Removing a listener from
// inside a callback is safe.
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
    int add(Listener listener, const void* owner = nullptr);
    bool remove(int id);
    void removeOwnedBy(const void* owner);
    std::size_t count() const { return listeners_.size(); }
    void run(const FrameEvent& event);

private:
    struct Entry {
        const void* owner;
        Listener listener;
    };
    std::map<int, Entry> listeners_;
    int nextId_ = 1;
};

}  // namespace engine
