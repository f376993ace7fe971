/*
 * Opens the folder of an existing regular file and refuses anything else; the path is made
 * absolute first, so that a bare file name has a parent too.
 */
#include "Services/Sharing/ShareSheet.h"

#include "Base/Log.h"
#include "Engine/Host/Browser.h"

namespace Services::ShareSheet {

bool Share(const Request& request) {
    const std::filesystem::path file = std::filesystem::absolute(request.file);
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        Base::Log::Warning("There is no file {} to share.", file.string());
        return false;
    }
    return Engine::Browser::OpenFolder(file.parent_path());
}

}  // namespace Services::ShareSheet
