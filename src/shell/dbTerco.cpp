#include "shell/dbTerco.hpp"

#include "engine/core/log.hpp"
#include "engine/storage/storage.hpp"
#include "shell/settingsDecoding.hpp"

namespace terco {

using Status = engine::FileRead::Status;

dbTerco::dbTerco(engine::Storage& storage, engine::Log& log) : storage_(storage), log_(log) {}

bool dbTerco::saveTable(const SettingsRecord& record) {
    std::string why;
    if (!makeRoomForSave(why)) {
        log_.line(std::string("save ") + fileName + " failed: " + why);
        return false;
    }
    const bool ok = storage_.writeAtomic(fileName, record.json().dump());
    log_.line(std::string("save ") + fileName + (ok ? " ok" : " failed"));
    return ok;
}

std::optional<nlohmann::json> dbTerco::loadTable() {
    if (const int removed = storage_.removeLeftovers(fileName); removed > 0)
        log_.line("settings: removed " + std::to_string(removed) + " temporary file(s) of an interrupted save");
    const engine::FileRead file = storage_.readFile(fileName);
    if (file.status == Status::notAFile)
        log_.line("settings: " + storage_.pathOf(fileName) + " is " + file.why + "; starting with a fresh record");
    if (file.status == Status::unreadable)
        log_.line("settings: cannot read " + storage_.pathOf(fileName) + " (" + file.why +
                  "); it is kept, and nothing is saved until it can be read");
    return take(file);
}

std::optional<nlohmann::json> dbTerco::take(const engine::FileRead& file) {
    onDisk_ = OnDisk::replaceable;
    damage_.clear();
    switch (file.status) {
        case Status::missing:
        case Status::notAFile:
            return std::nullopt;
        case Status::unreadable:
            onDisk_ = OnDisk::unreadable;
            damage_ = file.why;
            return std::nullopt;
        case Status::tooLarge:
            onDisk_ = OnDisk::damaged;
            damage_ = file.why;
            return std::nullopt;
        case Status::found:
            break;
    }
    DecodedSettings decoded = decodeSettingsText(file.content);
    if (!decoded.damage.empty()) {
        onDisk_ = OnDisk::damaged;
        damage_ = decoded.damage;
    }
    return std::move(decoded.object);
}

bool dbTerco::makeRoomForSave(std::string& why) {
    // The file may have become readable since the last look (its
    // permissions mended while the app runs); only then may it go.
    if (onDisk_ == OnDisk::unreadable) take(storage_.readFile(fileName));
    if (onDisk_ == OnDisk::unreadable) {
        why = "cannot read the file on disk (" + damage_ + "), so it is not replaced";
        return false;
    }
    if (onDisk_ != OnDisk::damaged) return true;
    if (!storage_.moveAside(fileName, damagedSuffix)) {
        // Gone meanwhile (removed by hand): nothing is left to keep.
        if (storage_.readFile(fileName).status == Status::missing) {
            onDisk_ = OnDisk::replaceable;
            return true;
        }
        why = "cannot move the damaged file aside";
        return false;
    }
    log_.line(std::string("settings: ") + fileName + " could not be used (" + damage_ + "); moved aside as " +
              fileName + damagedSuffix);
    onDisk_ = OnDisk::replaceable;
    return true;
}

}  // namespace terco
