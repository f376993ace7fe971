#include "Services/Faults/Faults.h"
#include "play/driver/Driver.h"

namespace Play {
namespace {

// `fault /platform/ delay 4`: see Services/Faults/Faults.h.
void SetFault(Driver&, Arguments& arguments) {
    std::string name(arguments.Word());
    Services::Faults::Set(std::move(name), Services::Faults::Parse(arguments.Rest()));
}

// `expect logged AppPlatform Init Timed Out`: a line of this process's log holds the text.
bool HasLogged(Driver& driver, Arguments& arguments) {
    return driver.HasLogged(arguments.Rest());
}

AT_STARTUP(AddCommand("fault", SetFault));
AT_STARTUP(AddCondition("logged", HasLogged));

}  // namespace
}  // namespace Play
