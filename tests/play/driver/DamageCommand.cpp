#include "Base/Errors.h"
#include "Base/Files.h"
#include "Base/Random.h"
#include "Engine/Application.h"
#include "Engine/Background.h"
#include "play/driver/Driver.h"

namespace Play {
namespace {

namespace Files = Base::Files;

// `damage playerData.dat flip-middle`: does that to a file of the data folder, once the saves under way are written.
// A `crash` right after it keeps the game from writing the file again.
void Damage(Driver&, Arguments& arguments) {
    const Files::Path file = Engine::Application::DataFolder() / arguments.Word();
    const std::string how = arguments.Word();
    Engine::Background::WaitUntilIdle();
    if (!Files::Exists(file))
        throw Base::Error("There is no {}.", file.string());

    std::string bytes = Files::Read(file);
    const auto flip = [&](size_t at) { bytes[at] = static_cast<char>(~bytes[at]); };
    if (how == "folder") {
        Files::Delete(file);
        Files::MakeFolders(file);
        return;
    }
    if (how == "flip-start")
        flip(0);
    else if (how == "flip-middle")
        flip(bytes.size() / 2);
    else if (how == "flip-end")
        flip(bytes.size() - 1);
    else if (how == "cut-to-one")
        bytes.resize(1);
    else if (how == "cut-in-half")
        bytes.resize(bytes.size() / 2);
    else if (how == "cut-last")
        bytes.pop_back();
    else if (how == "empty")
        bytes.clear();
    else if (how == "random") {
        Base::RandomGenerator random(7);
        for (char& byte : bytes)
            byte = static_cast<char>(random.Range(0, 256));
    } else if (how == "huge")
        bytes.assign(64 << 20, 'a');
    else
        throw Base::ArgumentError("No damage is called {}.", how);
    Files::WriteAtomically(file, bytes);
}

AT_STARTUP(AddCommand("damage", Damage));

}  // namespace
}  // namespace Play
