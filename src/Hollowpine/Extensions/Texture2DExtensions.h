#pragma once

#include "QZR/Extensions/Texture2DExtensions.h"

// The toolkit's names for the framework's tinted pictures.
namespace Hollowpine::Texture2DExtensions {

using QZR::Texture2DExtensions::Blue;
using QZR::Texture2DExtensions::Colored;
using QZR::Texture2DExtensions::Green;
using QZR::Texture2DExtensions::Red;

}  // namespace Hollowpine::Texture2DExtensions
