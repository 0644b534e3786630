#pragma once
// The app's entry: shared state prepared, music loaded, then the loading
// scene on its way to `firstScene` (the home screen unless told otherwise).
#include <string>

namespace terco {

struct AppState;

void startUp(AppState& state, const std::string& firstScene = "mainScene");

}  // namespace terco
