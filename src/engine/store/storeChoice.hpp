#pragma once
// Which store a run gets. Chosen once, by the runtime, from the command line
// and the platform name.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/store.hpp"

namespace engine {

class Timers;

enum class StoreChoice {
    automatic,  // by platform: the desktop simulator on "mac" and "win32", none elsewhere
    simulator,
    scripted,   // approves every purchase 400 ms after it is asked
    none,
};

// "simulator", "scripted" or "none".
std::optional<StoreChoice> parseStoreChoice(std::string_view name);

// This build carries neither Apple's nor Google's store: on "ios" and
// "android" the automatic choice is no store at all. Null means none.
std::unique_ptr<Store> createStore(StoreChoice choice, const std::string& platformName, Timers& queue,
                                   std::vector<ProductRecord> catalogue);

}  // namespace engine
