#include "shell/settingsDecoding.hpp"

#include "engine/core/jsonNesting.hpp"

namespace terco {

namespace {
// A settings record is flat; anything nested deeper than this is not one,
// and refusing it keeps a hostile file from exhausting the stack.
constexpr int maxNesting = 64;

bool blank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

DecodedSettings decodeSettingsText(const std::string& text) {
    DecodedSettings decoded;
    // An empty file holds nothing worth keeping aside.
    if (blank(text)) return decoded;
    if (!engine::jsonNestingWithin(text, maxNesting)) {
        decoded.damage = "nested deeper than " + std::to_string(maxNesting) + " levels";
        return decoded;
    }
    nlohmann::json value;
    try {
        value = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        decoded.damage = "not JSON: error at byte " + std::to_string(error.byte);
        return decoded;
    } catch (const nlohmann::json::exception&) {
        decoded.damage = "a number out of range";
        return decoded;
    }
    if (!value.is_object()) {
        decoded.damage = "not a JSON object";
        return decoded;
    }
    decoded.object = std::move(value);
    return decoded;
}

}  // namespace terco
