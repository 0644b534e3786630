#pragma once
// The two descriptions the asset build writes beside the pictures: the sheet
// layouts ("assets/sheets.json") and the font list ("assets/fonts/fonts.json").
// They are read like any outside input: an entry that cannot be one is left
// out, never trusted.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/display/sprite.hpp"

namespace engine {

// The text as a JSON object; nothing when it is not JSON, not an object or
// nested deeper than any description is.
std::optional<nlohmann::json> descriptionFrom(std::string_view text);

struct SheetLayouts {
    std::map<std::string, ImageSheet> sheets;  // by picture path
    std::vector<std::string> incomplete;       // entries without a usable frame size or count
};

// Each entry: "path": {"frameWidth", "frameHeight", "frames", "columns"},
// whole numbers from 1 to 65536; columns default to one row.
SheetLayouts sheetLayoutsFrom(const nlohmann::json& description);

// Each entry: "face name": "file under assets/".
std::map<std::string, std::string> fontFilesFrom(const nlohmann::json& description);

}  // namespace engine
