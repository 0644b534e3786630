/*
 * Loading and saving meet in onDisk_. take sorts each read of the file into one of three states,
 * and makeRoomForSave turns the state into leave to write, a move aside or a refusal. loadTable
 * belongs before the first saveTable: until then the state is replaceable and rawMembers_ is
 * empty, so a save would neither keep a damaged file nor carry over the text of members it left
 * alone.
 */
#include "shell/dbTerco.hpp"

#include "engine/core/log.hpp"
#include "engine/storage/storage.hpp"
#include "shell/rawMembers.hpp"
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
    // Comes after makeRoomForSave, whose second look at the file may have filled rawMembers_ anew.
    const bool ok = storage_.writeAtomic(fileName, dumpKeepingRaw(record.json(), rawMembers_));
    if (ok) {
        log_.line(std::string("save ") + fileName + " ok");
        if (const std::string notice = storage_.writeNotice(); !notice.empty()) log_.once(notice, "settings: " + notice);
        return true;
    }
    const std::string failure = storage_.lastFailure();
    log_.line(std::string("save ") + fileName + " failed" + (failure.empty() ? "" : ": " + failure));
    return false;
}

std::optional<nlohmann::json> dbTerco::loadTable() {
    // Runs before the read and does not decide it: whatever the clearing finds, the file itself is
    // read next.
    if (const int removed = storage_.removeLeftovers(fileName); removed > 0)
        log_.line("settings: removed " + std::to_string(removed) + " temporary file(s) of an interrupted save");
    else if (removed == engine::Storage::leftoversOwnedElsewhere)
        log_.line("settings: another instance holds the documents folder; its temporary files are left alone");
    const engine::FileRead file = storage_.readFile(fileName);
    if (file.status == Status::notAFile)
        log_.line("settings: " + storage_.pathOf(fileName) + " is " + file.why + "; starting with a fresh record");
    if (file.status == Status::unreadable)
        log_.line("settings: cannot read " + storage_.pathOf(fileName) + " (" + file.why +
                  "); it is kept, and nothing is saved until it can be read");
    return take(file);
}

std::optional<nlohmann::json> dbTerco::take(const engine::FileRead& file) {
    // Everything known from an earlier look is dropped first, because a save may call this again
    // and must not judge the file by old findings. Missing and notAFile keep this state, so the
    // next save goes straight to writing.
    onDisk_ = OnDisk::replaceable;
    damage_.clear();
    rawMembers_.clear();
    switch (file.status) {
        case Status::missing:
        case Status::notAFile:
            return std::nullopt;
        case Status::unreadable:
            onDisk_ = OnDisk::unreadable;
            damage_ = file.why;
            return std::nullopt;
        // Counts as damaged, not unreadable: the next save moves the file aside instead of
        // refusing.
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
    // Filled only when decoding gave an object; otherwise the map stays empty and a save writes
    // the record alone.
    if (decoded.object) rawMembers_ = rawMembersOf(file.content);
    return std::move(decoded.object);
}

bool dbTerco::makeRoomForSave(std::string& why) {
    // The file may have become readable since the last look (its
    // permissions mended while the app runs); only then may it go.
    if (onDisk_ == OnDisk::unreadable) take(storage_.readFile(fileName));
    // Still unreadable after the second look. If that look found damage instead, the code goes on
    // to the move below.
    if (onDisk_ == OnDisk::unreadable) {
        why = "cannot read the file on disk (" + damage_ + "), so it is not replaced";
        return false;
    }
    if (onDisk_ != OnDisk::damaged) return true;
    const engine::Storage::MovedAside aside = storage_.moveAsideKeeping(fileName, damagedSuffix, keptDamaged);
    // A failed move refuses the save, since writing now would replace the only copy of the damaged
    // file.
    if (!aside.ok) {
        // Gone meanwhile (removed by hand): nothing is left to keep.
        if (storage_.readFile(fileName).status == Status::missing) {
            onDisk_ = OnDisk::replaceable;
            return true;
        }
        const std::string failure = storage_.lastFailure();
        why = "cannot move the damaged file aside" + (failure.empty() ? "" : " (" + failure + ")");
        return false;
    }
    log_.line(std::string("settings: ") + fileName + " could not be used (" + damage_ + "); moved aside as " +
              fileName + damagedSuffix);
    for (const auto& [from, to] : aside.moves) log_.line("settings: moved " + from + " to " + to);
    // The damaged file has left its name, so later saves write directly and do not move the fresh
    // file aside as well. This holds even if the write that follows fails.
    onDisk_ = OnDisk::replaceable;
    return true;
}

}  // namespace terco
