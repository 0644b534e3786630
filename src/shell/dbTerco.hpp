#pragma once
// Reads and writes the settings record as "TercoSettings.json" in the
// documents folder. It knows nothing of the keys.
#include <optional>

#include <nlohmann/json.hpp>

#include "shell/settingsRecord.hpp"

namespace engine {
class Storage;
class Log;
}

namespace terco {

class dbTerco {
public:
    dbTerco(engine::Storage& storage, engine::Log& log);

    // True when the whole file was written; a failed save leaves the old file.
    bool saveTable(const SettingsRecord& record);
    // The decoded value, or nothing when there is no file or it is not JSON.
    std::optional<nlohmann::json> loadTable();

    static constexpr const char* fileName = "TercoSettings.json";

private:
    engine::Storage& storage_;
    engine::Log& log_;
};

}  // namespace terco
