#pragma once
// Storage on a real folder of the file system. The folder is created on the
// first write when it does not exist yet. An empty folder name stands for
// "no documents folder": every read finds nothing and every write fails.
//
// A file that is a symbolic link is read and replaced through the link: the
// new content lands atomically next to the file the link names, with that
// file's permissions, and the link stays. Anything but a regular file at a
// name reads as not a file, and is never opened in a way that could block.
#include <string>

#include "engine/storage/fileCalls.hpp"
#include "engine/storage/linkTarget.hpp"
#include "engine/storage/storage.hpp"

namespace engine {

class FolderStorage : public Storage {
public:
    explicit FolderStorage(std::string folder, FileCalls calls = FileCalls::system());

    FileRead readFile(const std::string& name) const override;
    bool writeAtomic(const std::string& name, std::string_view data) override;
    bool moveAside(const std::string& name, const std::string& suffix) override;
    MovedAside moveAsideKeeping(const std::string& name, const std::string& suffix, int keepEarlier) override;
    int removeLeftovers(const std::string& name) override;
    std::string pathOf(const std::string& name) const override;
    std::string lastFailure() const override { return lastFailure_; }
    std::string writeNotice() const override { return writeNotice_; }

    const std::string& folder() const { return folder_; }

private:
    std::string folder_;
    FileCalls calls_;
    std::string lastFailure_;
    std::string writeNotice_;

    void noteRootWrite(const WriteTarget& target);
};

}  // namespace engine
