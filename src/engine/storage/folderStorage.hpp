#pragma once
// Storage on a real folder of the file system. The folder is created on the
// first write when it does not exist yet. An empty folder name stands for
// "no documents folder": every read finds nothing and every write fails.
#include <string>

#include "engine/storage/storage.hpp"

namespace engine {

class FolderStorage : public Storage {
public:
    explicit FolderStorage(std::string folder);

    std::optional<std::string> read(const std::string& name) const override;
    bool writeAtomic(const std::string& name, std::string_view data) override;
    std::string pathOf(const std::string& name) const override;

    const std::string& folder() const { return folder_; }

private:
    std::string folder_;
};

}  // namespace engine
