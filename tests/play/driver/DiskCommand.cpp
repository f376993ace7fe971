#include "Base/Errors.h"
#include "Base/Files.h"
#include "Engine/Application.h"
#include "Engine/Background.h"
#include "play/driver/Driver.h"

#include <cerrno>

namespace Play {
namespace {

namespace Files = Base::Files;

// `disk full`: from the next write on, the disk of the data folder has no room, as a real one: every write and every
// new folder under it fails with ENOSPC, while reads, renames and deletes go on, and files elsewhere (shots) are
// written. `disk room` gives the room back. For this process only: a restart starts with room.
void Disk(Driver&, Arguments& arguments) {
    const std::string state = arguments.Word();
    Engine::Background::WaitUntilIdle();
    if (state == "room") {
        Files::SetFaultHook(nullptr);
    } else if (state == "full") {
        Files::SetFaultHook([folder = Engine::Application::DataFolder().lexically_normal().string()](
                                Files::Operation operation, const Files::Path& path) {
            const bool isWrite = operation == Files::Operation::Write || operation == Files::Operation::MakeFolders;
            return isWrite && path.lexically_normal().string().starts_with(folder) ? ENOSPC : 0;
        });
    } else {
        throw Base::ArgumentError("The disk is either full or has room, not {}.", state);
    }
}

AT_STARTUP(AddCommand("disk", Disk));

}  // namespace
}  // namespace Play
