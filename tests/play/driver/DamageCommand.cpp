#include "Base/Errors.h"
#include "Engine/Application.h"
#include "Engine/Background.h"
#include "Support/Base/FileDamage.h"
#include "play/driver/Driver.h"

namespace Play {
namespace {

// `damage playerData.dat flip-middle`: does that to a file of the data folder (Testing::DamageFile), once the saves
// under way are written. A `crash` right after it keeps the game from writing the file again.
void Damage(Driver&, Arguments& arguments) {
    const std::filesystem::path file = Engine::Application::DataFolder() / arguments.Word();
    const std::string how = arguments.Word();
    Engine::Background::WaitUntilIdle();
    if (!Base::Files::Exists(file))
        throw Base::Error("There is no {}.", file.string());
    Testing::DamageFile(file, how);
}

AT_STARTUP(AddCommand("damage", Damage));

}  // namespace
}  // namespace Play
