/*
 * Turns a store's name into a choice and a choice into a store, which the caller then owns.
 */
#include "engine/store/storeChoice.hpp"

#include "engine/store/desktopStoreSimulator.hpp"
#include "engine/store/scriptedStore.hpp"

namespace engine {

std::optional<StoreChoice> parseStoreChoice(std::string_view name) {
    if (name == "simulator") return StoreChoice::simulator;
    if (name == "scripted") return StoreChoice::scripted;
    if (name == "none") return StoreChoice::none;
    // "automatic" ends here too, like an unknown name, so a caller cannot ask for it by text.
    return std::nullopt;
}

std::unique_ptr<Store> createStore(StoreChoice choice, const std::string& platformName, Timers& queue,
                                   std::vector<ProductRecord> catalogue) {
    // Resolved before the switch: "mac" and "win32" get the simulator, other platforms no store.
    // The scripted store is therefore made only when chosen explicitly, and with its default
    // answers.
    if (choice == StoreChoice::automatic)
        choice = (platformName == "mac" || platformName == "win32") ? StoreChoice::simulator : StoreChoice::none;
    switch (choice) {
        case StoreChoice::simulator:
            return std::make_unique<DesktopStoreSimulator>(queue, std::move(catalogue));
        case StoreChoice::scripted:
            return std::make_unique<ScriptedStore>(queue, std::move(catalogue));
        case StoreChoice::automatic:
        case StoreChoice::none:
            break;
    }
    return nullptr;
}

}  // namespace engine
