/*
 * Turns the settings record into JSON text and back. Loading measures the bracket depth before
 * parsing, and reports every handled failure as the same empty result.
 */
#include "shell/dbTerco.hpp"

#include "engine/core/log.hpp"
#include "engine/storage/storage.hpp"

namespace terco {

namespace {
// A settings record is flat; anything nested deeper than this is not one,
// and refusing it keeps a hostile file from exhausting the stack.
constexpr int maxNesting = 64;

// Scans without recursion, so depth costs no stack here. Brackets inside strings are skipped, and
// an escaped quote does not end a string. With a limit of 64, the 65th open bracket fails.
// Unbalanced text can pass; the parser rejects it.
bool nestingWithin(const std::string& text, int limit) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') {
            if (++depth > limit) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}
}  // namespace

dbTerco::dbTerco(engine::Storage& storage, engine::Log& log) : storage_(storage), log_(log) {}

bool dbTerco::saveTable(const SettingsRecord& record) {
    const bool ok = storage_.writeAtomic(fileName, record.json().dump());
    log_.line(std::string("save ") + fileName + (ok ? " ok" : " failed"));
    return ok;
}

std::optional<nlohmann::json> dbTerco::loadTable() {
    auto text = storage_.read(fileName);
    if (!text) return std::nullopt;
    if (!nestingWithin(*text, maxNesting)) return std::nullopt;
    // The last argument makes bad syntax yield a discarded value instead of an exception.
    nlohmann::json value = nlohmann::json::parse(*text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

}  // namespace terco
