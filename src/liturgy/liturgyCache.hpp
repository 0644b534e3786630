#pragma once
// The liturgy service's replies kept for the days around today, so that a
// chapel or a train without network still has the day's readings: one file
// a day ("2026-12-24.json") in a folder of its own beside the settings,
// each written whole and atomically and bounded in size. A file that cannot
// be read back as one of ours is discarded with one log line; days more
// than a week old go, and never more than two weeks are kept.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/device/localTime.hpp"
#include "engine/storage/folderStorage.hpp"

namespace terco {

// The folder's name beside the settings file.
inline constexpr const char* liturgyCacheFolder = "liturgia";

struct keptReply {
    std::string body;          // the service's reply, as it came
    engine::LocalTime keptOn;  // when it came
};

class liturgyCache {
public:
    static constexpr std::size_t maxDays = 14;
    static constexpr int daysKeptBack = 7;
    // A day's reply is some tens of kilobytes (the Easter Vigil's, the
    // longest, about a hundred); a larger one is not kept.
    static constexpr std::size_t maxFileBytes = 1024 * 1024;

    // An empty `folder` keeps nothing: the cache is off. `changed` runs
    // after every change to the folder (a day kept, a damaged one discarded,
    // old ones pruned), so that a documents folder mirrored elsewhere (the
    // browser's IndexedDB) carries it like the settings.
    liturgyCache(std::string folder, engine::Log& log, std::function<void()> changed = {});

    bool enabled() const { return !folder_.empty(); }
    // Keeps the reply for `day`, replacing an earlier one of that day.
    bool keep(const engine::LocalTime& day, const std::string& body, const engine::LocalTime& now);
    // The reply kept for `day`; nothing when none is, or when the file is
    // damaged (it is then removed, with one log line).
    std::optional<keptReply> find(const engine::LocalTime& day);
    bool has(const engine::LocalTime& day) const;
    // Removes the days more than a week before `today`, files that are not
    // a kept day, and the earliest days beyond the fourteen kept.
    void prune(const engine::LocalTime& today);
    // The kept days' file names, earliest first.
    std::vector<std::string> keptNames() const;

    static std::string fileNameOf(const engine::LocalTime& day);

private:
    void discard(const std::string& name, const std::string& why);
    void noteChange() const {
        if (changed_) changed_();
    }

    std::string folder_;
    engine::FolderStorage storage_;
    engine::Log& log_;
    std::function<void()> changed_;
};

}  // namespace terco
