/*
 * Reads asset descriptions in two steps: descriptionFrom turns text into a JSON object or nothing,
 * then sheetLayoutsFrom and fontFilesFrom pick the usable entries out of it. A bad entry is passed
 * over without losing the others. Both pickers give empty results for JSON that is not an object.
 */
#include "engine/display/assetDescriptions.hpp"

#include "engine/core/jsonNesting.hpp"

namespace engine {

namespace {
constexpr long long largestDimension = 1 << 16;
// A description is two levels deep; this keeps a damaged file from costing
// a deep recursion anywhere later.
constexpr int maxNesting = 16;

int positiveInt(const nlohmann::json& entry, const char* key) {
    auto found = entry.find(key);
    if (found == entry.end() || !found->is_number_integer()) return 0;
    // Large unsigned values are compared before narrowing; read as long long they could turn
    // negative.
    if (found->is_number_unsigned()) {
        const auto value = found->get<unsigned long long>();
        return value <= static_cast<unsigned long long>(largestDimension) ? static_cast<int>(value) : 0;
    }
    const auto value = found->get<long long>();
    return (value > 0 && value <= largestDimension) ? static_cast<int>(value) : 0;
}
}  // namespace

std::optional<nlohmann::json> descriptionFrom(std::string_view text) {
    // Checked on the raw text, before the parser builds any values.
    if (!jsonNestingWithin(text, maxNesting)) return std::nullopt;
    // The false turns exceptions off: bad text comes back as a discarded value.
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    return parsed;
}

SheetLayouts sheetLayoutsFrom(const nlohmann::json& description) {
    SheetLayouts layouts;
    if (!description.is_object()) return layouts;
    for (const auto& [path, entry] : description.items()) {
        if (!entry.is_object()) continue;
        ImageSheet sheet;
        sheet.path = path;
        sheet.frameWidth = positiveInt(entry, "frameWidth");
        sheet.frameHeight = positiveInt(entry, "frameHeight");
        sheet.frames = positiveInt(entry, "frames");
        sheet.columns = positiveInt(entry, "columns");
        if (sheet.frameWidth == 0 || sheet.frameHeight == 0 || sheet.frames == 0) {
            layouts.incomplete.push_back(path);
            continue;
        }
        // An unusable "columns" also reads as 0, so 8 frames with "columns": -2 become one row of
        // 8.
        if (sheet.columns == 0) sheet.columns = sheet.frames;  // one row unless told otherwise
        layouts.sheets.emplace(path, sheet);
    }
    return layouts;
}

std::map<std::string, std::string> fontFilesFrom(const nlohmann::json& description) {
    std::map<std::string, std::string> fonts;
    if (!description.is_object()) return fonts;
    for (const auto& [name, file] : description.items())
        if (file.is_string()) fonts.emplace(name, file.get<std::string>());
    return fonts;
}

}  // namespace engine
