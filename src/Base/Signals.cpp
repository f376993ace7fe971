/*
 * Reads the current SIGHUP action without changing it, so a call must come before the program
 * installs its own handler.
 */
#include "Base/Signals.h"

#include <csignal>

namespace Base {

bool IsHangUpIgnored() {
    struct sigaction action{};
    return sigaction(SIGHUP, nullptr, &action) == 0 && action.sa_handler == SIG_IGN;
}

}  // namespace Base
