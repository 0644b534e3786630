#pragma once
// Headless storage: files kept in memory. Tests read what the app saved and
// can make every write fail, as a full or read-only disk would, or every
// read, as a file without read permission would.
#include <map>
#include <string>

#include "engine/storage/storage.hpp"

namespace engine {

class MemoryStorage : public Storage {
public:
    FileRead readFile(const std::string& name) const override;
    bool writeAtomic(const std::string& name, std::string_view data) override;
    bool moveAside(const std::string& name, const std::string& suffix) override;
    MovedAside moveAsideKeeping(const std::string& name, const std::string& suffix, int keepEarlier) override;
    std::string pathOf(const std::string& name) const override;

    void failWrites(bool fail) { failWrites_ = fail; }
    void failReads(bool fail) { failReads_ = fail; }
    // Puts a file in place without going through a write, as a previous run
    // would have left it.
    void put(const std::string& name, std::string data) { files_[name] = std::move(data); }
    void remove(const std::string& name) { files_.erase(name); }
    int writeCount() const { return writeCount_; }

private:
    std::map<std::string, std::string> files_;
    bool failWrites_ = false;
    bool failReads_ = false;
    int writeCount_ = 0;
};

}  // namespace engine
