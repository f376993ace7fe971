/*
 * Reads the picture back, drawing it first unless this frame already did.
 */
#include "Engine/Rendering/RenderTexture.h"

#include "Engine/Time.h"

namespace Engine {

Picture RenderTexture::Read() {
    if (drawnInFrame != Time::FrameCount())
        Draw();
    return target.Read();
}

}  // namespace Engine
