#pragma once

namespace terco {

struct AppState;

// Registers every scene of the app under its name.
void registerAppScenes(AppState& state);

}  // namespace terco
