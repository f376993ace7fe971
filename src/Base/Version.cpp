#include "Base/Version.h"

namespace Base {

std::string_view Version() {
    return ORBIX_VERSION;
}

}  // namespace Base
