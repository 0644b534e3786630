#pragma once

namespace terco {

struct AppState;
class PurchaseUI;

// Registers every scene of the app under its name.
void registerAppScenes(AppState& state, PurchaseUI& donation);

}  // namespace terco
