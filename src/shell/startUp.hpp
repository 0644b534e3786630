#pragma once
// The app's entry: shared state prepared, music loaded, then the loading
// scene on its way to `firstScene` (the home screen unless told otherwise).
#include <string>

namespace terco {

struct AppState;

void startUp(AppState& state, const std::string& firstScene = "mainScene");

// The track file of a music number (0 violin, 1 chant).
std::string backgroundTrackPath(int idMusica);

}  // namespace terco
