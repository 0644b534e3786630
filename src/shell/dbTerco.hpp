#pragma once
// Reads and writes the settings record as "TercoSettings.json" in the
// documents folder. It knows nothing of the keys.
//
// The user's file is never lost: a file that cannot be a settings record
// (not JSON, not an object, too deep, too large) is moved aside as
// "TercoSettings.json.bad" by the first save, which then writes a fresh one
// (earlier damaged files shift to ".bad.1" and on, a few kept);
// a file that is there but cannot be read (permissions, an I/O error) is
// not replaced at all, and saves fail until it can be read again.
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "shell/settingsRecord.hpp"

namespace engine {
class Storage;
class Log;
struct FileRead;
}  // namespace engine

namespace terco {

class dbTerco {
public:
    dbTerco(engine::Storage& storage, engine::Log& log);

    // True when the whole file was written; a failed save leaves the old file.
    bool saveTable(const SettingsRecord& record);
    // The decoded record, or nothing when there is no usable file. Also
    // clears away temporary files that a crash in the middle of a save left.
    std::optional<nlohmann::json> loadTable();

    static constexpr const char* fileName = "TercoSettings.json";
    static constexpr const char* damagedSuffix = ".bad";
    // Damaged files kept besides the newest one: ".bad.1" (the one before)
    // to ".bad.3"; a fifth damaged file replaces the oldest.
    static constexpr int keptDamaged = 3;

private:
    // What the last look at the file found, which decides what a save may do.
    enum class OnDisk { replaceable, damaged, unreadable };

    std::optional<nlohmann::json> take(const engine::FileRead& file);
    // Clears the way for a save; false (and `why`) when the file must stay.
    bool makeRoomForSave(std::string& why);

    engine::Storage& storage_;
    engine::Log& log_;
    OnDisk onDisk_ = OnDisk::replaceable;
    std::string damage_;  // what is wrong with the file on disk
    // The loaded file's members as text, so that what the app leaves alone
    // is written back exactly as it was read.
    std::map<std::string, std::string> rawMembers_;
};

}  // namespace terco
