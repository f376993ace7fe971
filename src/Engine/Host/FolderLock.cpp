/*
 * Makes a data folder, opens it and holds an exclusive lock on its descriptor until the object is
 * destroyed.
 */
#include "Engine/Host/FolderLock.h"

#include "Base/Errors.h"
#include "Base/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Engine {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    Base::Files::MakeFolders(folder);
    // Opening for reading succeeds on a read-only folder too, so write access is tested first;
    // either failure leaves the descriptor at -1.
    if (access(folder.c_str(), W_OK | X_OK) == 0)
        descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        const std::string reason = std::generic_category().message(errno);
        throw Base::FileError("Cannot write to the data folder {}: {}", folder.string(), reason);
    }
    // A file system that has no locks is no reason to refuse to play.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // No destructor runs when a constructor throws, so the descriptor is closed here.
        close(descriptor);
        throw Base::FileError("Another game is already running on the data folder {}.", folder.string());
    }
}

FolderLock::~FolderLock() {
    close(descriptor);
}

}  // namespace Engine
