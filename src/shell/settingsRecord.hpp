#pragma once
// The settings record: one JSON object saved whole. Typed reads treat a member
// of the wrong type as missing, so a hand-edited or damaged file can never
// make the app index a table out of range. Members the app does not know are
// kept untouched and written back on the next save.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "shell/settingsKeys.hpp"

namespace terco {

class SettingsRecord {
public:
    SettingsRecord() : json_(nlohmann::json::object()) {}
    // Adopts a decoded value; anything but an object gives an empty record.
    explicit SettingsRecord(nlohmann::json value);

    bool has(SettingsKey key) const;
    // Whole numbers only (JSON integers, or floats holding a whole value that
    // fits an int); anything else reads as missing.
    std::optional<int> getInt(SettingsKey key) const;
    std::optional<bool> getBool(SettingsKey key) const;
    int intOr(SettingsKey key, int fallback) const { return getInt(key).value_or(fallback); }
    bool boolOr(SettingsKey key, bool fallback) const { return getBool(key).value_or(fallback); }

    // A typed key's stored value, or its default while the key is missing, of
    // the wrong type or (for a number) outside its valid values.
    bool get(const BoolSetting& key) const { return getBool(key).value_or(key.fallback); }
    int get(const IntSetting& key) const;
    // Whether the stored value is one get would give back rather than the default.
    bool holdsValid(const BoolSetting& key) const { return getBool(key).has_value(); }
    bool holdsValid(const IntSetting& key) const;

    void set(const BoolSetting& key, bool value) { json_[key.name()] = value; }
    void set(const IntSetting& key, int value) { json_[key.name()] = value; }
    // A flag is never stored as a number, nor a number as a flag.
    void set(const BoolSetting& key, int value) = delete;
    void set(const IntSetting& key, bool value) = delete;
    void erase(SettingsKey key) { json_.erase(key.name()); }

    const nlohmann::json& json() const { return json_; }

private:
    nlohmann::json json_;
};

}  // namespace terco
