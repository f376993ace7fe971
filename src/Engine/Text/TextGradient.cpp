#include "Engine/Text/TextGradient.h"

namespace Engine {

REGISTER(TextGradient)

}  // namespace Engine
