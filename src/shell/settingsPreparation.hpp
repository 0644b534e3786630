#pragma once
// Turns whatever was loaded from the settings file into a record the app can
// trust: older files are filled in, unusable values replaced.
#include <optional>

#include <nlohmann/json.hpp>

namespace terco {

struct AppState;

// weekday: 1 = Sunday .. 7 = Saturday.
void prepareTercoSettings(AppState& state, std::optional<nlohmann::json> loaded, int weekday);

}  // namespace terco
