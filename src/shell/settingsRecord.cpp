/*
 * Reads typed values out of one JSON object in two stages: getInt and getBool reject a wrong type
 * or size, then get and holdsValid apply the key's own rule. Nothing here changes the stored
 * value, so a rejected one stays until it is set or erased.
 */
#include "shell/settingsRecord.hpp"

#include <cmath>
#include <limits>

namespace terco {

// Keeping json_ an object matters to the setters, since indexing an array or a number by key name
// throws.
SettingsRecord::SettingsRecord(nlohmann::json value)
    : json_(value.is_object() ? std::move(value) : nlohmann::json::object()) {}

bool SettingsRecord::has(SettingsKey key) const { return json_.contains(key.name()); }

std::optional<int> SettingsRecord::getInt(SettingsKey key) const {
    auto found = json_.find(key.name());
    if (found == json_.end()) return std::nullopt;
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    if (found->is_number_integer()) {
        // Unsigned values are checked as such, because a huge one read as int64 could turn
        // negative.
        if (found->is_number_unsigned()) {
            auto value = found->get<std::uint64_t>();
            if (value > static_cast<std::uint64_t>(highest)) return std::nullopt;
            return static_cast<int>(value);
        }
        auto value = found->get<std::int64_t>();
        if (value < lowest || value > highest) return std::nullopt;
        return static_cast<int>(value);
    }
    if (found->is_number_float()) {
        double value = found->get<double>();
        // The range is tested before the cast, which would be undefined outside int. 3.0 reads as
        // 3, 2.5 as missing.
        if (!std::isfinite(value) || value != std::floor(value) || value < lowest || value > highest)
            return std::nullopt;
        return static_cast<int>(value);
    }
    return std::nullopt;
}

std::optional<bool> SettingsRecord::getBool(SettingsKey key) const {
    auto found = json_.find(key.name());
    if (found == json_.end() || !found->is_boolean()) return std::nullopt;
    return found->get<bool>();
}

int SettingsRecord::get(const IntSetting& key) const {
    const std::optional<int> value = getInt(key);
    // A stored TIPO_ROSARIO of 2 is a proper int but fails rosaryMode, so it reads as 1.
    return value && key.valid(*value) ? *value : key.fallback;
}

bool SettingsRecord::holdsValid(const IntSetting& key) const {
    const std::optional<int> value = getInt(key);
    return value && key.valid(*value);
}

}  // namespace terco
