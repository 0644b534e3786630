#pragma once
// Turns the text of a settings file into a JSON object, or says what keeps
// it from being one, in words for the log.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace terco {

struct DecodedSettings {
    std::optional<nlohmann::json> object;  // set when the text is a settings object
    std::string damage;                    // otherwise why not; empty for a blank file
};

DecodedSettings decodeSettingsText(const std::string& text);

}  // namespace terco
