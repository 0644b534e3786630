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

namespace engine {

class Storage {
public:
    // Larger files read as unreadable: the settings loader then starts fresh
    // instead of decoding something that cannot be a settings record.
    static constexpr std::size_t maxReadBytes = 16u * 1024u * 1024u;

    virtual ~Storage() = default;

    // Nothing when the name is refused, or the file is missing, unreadable
    // or larger than maxReadBytes.
    virtual std::optional<std::string> read(const std::string& name) const = 0;
    // Replaces the whole file so that a reader (or a crash) sees either the
    // old content or the new one, never a mix. False on any failure, and
    // then the old file is untouched.
    virtual bool writeAtomic(const std::string& name, std::string_view data) = 0;
    // Where the file lives, for the log; empty for a refused name.
    virtual std::string pathOf(const std::string& name) const = 0;
};

bool isPlainFileName(std::string_view name);

}  // namespace engine
