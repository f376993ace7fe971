/*
 * Holds an exclusive flock on the folder's own descriptor from construction to destruction, and
 * refuses at once, without waiting, when another holds it.
 */
#include "Base/FolderLock.h"

#include "Base/Errors.h"
#include "Base/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Base {

FolderLock::FolderLock(const std::filesystem::path& folder, std::string_view holder, std::string_view role) {
    Files::MakeFolders(folder);
    // Asked first because opening a folder read-only succeeds even where nothing can be written.
    if (access(folder.c_str(), W_OK | X_OK) == 0)
        descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        const std::string reason = std::generic_category().message(errno);
        throw FileError("Cannot write to the {} {}: {}", role, folder.string(), reason);
    }
    // A file system that has no locks is no reason to refuse to start.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when the constructor throws, so the descriptor is closed
        // here.
        close(descriptor);
        throw FileError("Another {} is already running on the {} {}.", holder, role, folder.string());
    }
}

FolderLock::~FolderLock() {
    close(descriptor);
}

}  // namespace Base
