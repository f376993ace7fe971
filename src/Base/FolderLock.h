#pragma once

#include <filesystem>
#include <string_view>

namespace Base {

// Keeps a second process out of a folder. The lock is on the folder itself, so it leaves no file behind, and it ends
// with the process however that ends.
class FolderLock {
public:
    // Makes the folder if need be. Throws FileError, with a line for whoever started it, when it is taken or cannot be
    // written: `holder` and `role` name the process and the folder in it, as in "Another game is already running on
    // the data folder ...".
    FolderLock(const std::filesystem::path& folder, std::string_view holder, std::string_view role);
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor = -1;
};

}  // namespace Base
