#pragma once

#include "Base/Color.h"
#include "Engine/Rendering/Gpu/Picture.h"

// Pictures tinted into new ones; the source is left as it is.
namespace QZR::Texture2DExtensions {

// Every pixel multiplied by `color`, channel by channel, its alpha too.
Engine::Picture Colored(const Engine::Picture& texture, Base::Color color);
Engine::Picture Red(const Engine::Picture& texture);
Engine::Picture Green(const Engine::Picture& texture);
Engine::Picture Blue(const Engine::Picture& texture);

}  // namespace QZR::Texture2DExtensions
