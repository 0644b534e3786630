#pragma once
// An advisory lock on the documents folder, held for as long as the object
// lives, so that one instance of the app at a time writes there: two
// instances would each overwrite the other's saves, and the start-up sweep of
// one would remove the temporary file the other is about to rename.
//
// The lock is flock(2) on the folder itself, so taking it writes nothing;
// the kernel drops it when the process ends, however it ends.
#include <string>

namespace engine {

class FolderLock {
public:
    enum class Result {
        held,       // this object holds the folder now
        busy,       // another process holds it
        unavailable // no folder, or one that cannot be opened or locked
    };

    FolderLock() = default;
    ~FolderLock();
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Creates the folder when it is missing, then tries the lock without
    // waiting. `why` says what went wrong when the result is not `held`.
    Result acquire(const std::string& folder, std::string& why);
    bool held() const { return fd_ >= 0; }
    void release();

    // Whether some other process holds the lock on `folder` now. False when
    // this process holds it (through any FolderLock) or nobody does.
    static bool heldElsewhere(const std::string& folder);

private:
    int fd_ = -1;
};

}  // namespace engine
