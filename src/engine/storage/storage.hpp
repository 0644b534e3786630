#pragma once
// The app's private documents folder: whole files by plain name.
//
// Names are bare file names. A name holding a path separator or "..", or an
// empty name, is refused (nothing / false), so no caller can reach outside
// the folder.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// What reading a file found. The settings store decides by it whether a
// file may be replaced: a missing one may, an unreadable one never.
struct FileRead {
    enum class Status {
        found,
        missing,     // no such file (or a refused name)
        notAFile,    // a folder, a FIFO, a device: nothing a save could lose
        tooLarge,    // over Storage::maxReadBytes
        unreadable,  // permissions, an I/O error: the file is there and may matter
    };
    Status status = Status::missing;
    std::string content;  // only when found
    std::string why;      // for the log, when not found

    bool found() const { return status == Status::found; }
};

class Storage {
public:
    // Larger files read as too large: the settings loader then starts fresh
    // instead of decoding something that cannot be a settings record.
    static constexpr std::size_t maxReadBytes = 16u * 1024u * 1024u;

    virtual ~Storage() = default;

    virtual FileRead readFile(const std::string& name) const = 0;
    // Replaces the whole file so that a reader (or a crash) sees either the
    // old content or the new one, never a mix. False on any failure, and
    // then the old file is untouched.
    virtual bool writeAtomic(const std::string& name, std::string_view data) = 0;
    // Renames the file to its name followed by `suffix`, replacing an earlier
    // file of that name. False when there is nothing to move or it fails.
    virtual bool moveAside(const std::string& name, const std::string& suffix) = 0;
    // What moveAsideKeeping did: every rename, oldest file first, for the log.
    struct MovedAside {
        bool ok = false;  // the file itself went aside
        std::vector<std::pair<std::string, std::string>> moves;  // from, to (paths)
    };
    // Moves the file aside as name+suffix, as moveAside does, but first shifts
    // up to `keepEarlier` files moved aside before: name+suffix becomes
    // name+suffix+".1", ".1" becomes ".2", and so on, the oldest replaced. A
    // backend that cannot rename freely only moves the file itself.
    virtual MovedAside moveAsideKeeping(const std::string& name, const std::string& suffix, int keepEarlier);
    // Removes the temporary files that writes of `name` interrupted by a
    // crash left behind; how many were removed, or leftoversOwnedElsewhere
    // when another running instance holds the folder (its temporaries may be
    // saves about to be renamed, so none is touched).
    virtual int removeLeftovers(const std::string& /*name*/) { return 0; }
    static constexpr int leftoversOwnedElsewhere = -1;
    // Why the last writeAtomic or moveAside failed (the system's words and
    // the path), for the log; empty when the backend cannot tell.
    virtual std::string lastFailure() const { return {}; }
    // Files under this storage's folder were changed by other means (a cache
    // keeping a folder of its own there): a backend that mirrors the folder
    // elsewhere (the browser's IndexedDB) carries them over as it carries
    // its own writes. Nothing to do for a plain folder.
    virtual void changedOutside() {}
    // Something a save did that the user should hear of (writing as root
    // into another user's file); empty when nothing.
    virtual std::string writeNotice() const { return {}; }
    // Where the file lives, for the log; empty for a refused name.
    virtual std::string pathOf(const std::string& name) const = 0;

    // The content, or nothing when the file could not be read for any reason.
    std::optional<std::string> read(const std::string& name) const;
};

bool isPlainFileName(std::string_view name);

}  // namespace engine
