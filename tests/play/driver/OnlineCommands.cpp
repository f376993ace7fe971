#include "Services/Faults/Faults.h"
#include "play/driver/Driver.h"

namespace Play {
namespace {

// `fault /platform/ delay 4`: see Services/Faults/Faults.h.
void SetFault(Driver&, Arguments& arguments) {
    std::string name(arguments.Word());
    Services::Faults::Set(std::move(name), Services::Faults::Parse(arguments.Rest()));
}

AT_STARTUP(AddCommand("fault", SetFault));

}  // namespace
}  // namespace Play
