#pragma once
// The settings record: one JSON object saved whole. Typed reads treat a member
// of the wrong type as missing, so a hand-edited or damaged file can never
// make the app index a table out of range. Members the app does not know are
// kept untouched and written back on the next save.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace terco {

class SettingsRecord {
public:
    SettingsRecord() : json_(nlohmann::json::object()) {}
    // Adopts a decoded value; anything but an object gives an empty record.
    explicit SettingsRecord(nlohmann::json value);

    bool has(const std::string& key) const;
    // Whole numbers only (JSON integers, or floats holding a whole value that
    // fits an int); anything else reads as missing.
    std::optional<int> getInt(const std::string& key) const;
    std::optional<bool> getBool(const std::string& key) const;
    int intOr(const std::string& key, int fallback) const { return getInt(key).value_or(fallback); }
    bool boolOr(const std::string& key, bool fallback) const { return getBool(key).value_or(fallback); }

    void set(const std::string& key, int value) { json_[key] = value; }
    void set(const std::string& key, bool value) { json_[key] = value; }
    void erase(const std::string& key) { json_.erase(key); }

    const nlohmann::json& json() const { return json_; }

private:
    nlohmann::json json_;
};

}  // namespace terco
