/*
 * Ties a folder on disk to the life of one object, which cannot be copied, as two owners would
 * remove the same folder.
 */
#pragma once

#include "Base/Errors.h"

#include <cstdlib>
#include <filesystem>

namespace Testing {

// A new, empty folder that is removed with all that it holds.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "orbix-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw Base::FileError("Cannot make {}.", pattern);
        path = pattern;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        // With an error code a failed removal is ignored; an exception leaving a destructor would
        // end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path / name; }

private:
    std::filesystem::path path;
};

}  // namespace Testing
