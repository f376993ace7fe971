#pragma once

#include <filesystem>

namespace Engine {

// Keeps a second game out of a data folder. The lock is on the folder itself, so it leaves no file behind, and it ends
// with the process however that ends.
class FolderLock {
public:
    // Makes the folder if need be. Throws FileError, with a line for the player, when it is taken or cannot be written.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor = -1;
};

}  // namespace Engine
