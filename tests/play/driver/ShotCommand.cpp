/*
 * Registers `shot`, which saves the offscreen picture as a PNG; a relative path counts from the
 * working folder.
 */
#include "Base/Files.h"
#include "Engine/Host/Offscreen.h"
#include "play/driver/Driver.h"

namespace Play {
namespace {

void Shot(Driver&, Arguments& arguments) {
    Base::Files::WriteAtomically(std::filesystem::absolute(arguments.Rest()), Engine::Offscreen::Capture().ToPng());
}

AT_STARTUP(AddCommand("shot", Shot));

}  // namespace
}  // namespace Play
