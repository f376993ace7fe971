#include "Engine/Assets/TextAsset.h"

namespace Engine {

REGISTER(TextAsset)

}  // namespace Engine
