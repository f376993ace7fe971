/*
 * Draws the game's frame without a window and reads it back as a picture. Capture first sees to a
 * context, then has the scene laid out, draws it into a target of its own and returns the pixels.
 * A context made here is current on the calling thread alone, so drawing has to stay on that
 * thread.
 */
#include "Engine/Host/Offscreen.h"

#include "Base/Errors.h"
#include "Engine/Input/Screen.h"
#include "Engine/Rendering/Gpu/RenderTarget.h"
#include "Engine/Rendering/Gpu/SoftwareThreads.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Runtime.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace Engine::Offscreen {

void EnsureContext() {
    if (Gpu::HasContext())
        return;
    Gpu::ChooseSoftwareThreads();
    constexpr std::array<EGLint, 3> kAttributes{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    EGLContext context = EGL_NO_CONTEXT;
    // The API is bound before the context is made, since EGL creates a context for whichever API
    // is bound at the time.
    if (eglInitialize(display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API))
        context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kAttributes.data());
    // With no surface there is no default framebuffer to draw into, which is why Capture brings a
    // target.
    if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context))
        throw Base::NotSupportedError("Cannot draw without a window (EGL error {:#x}).", eglGetError());
    Gpu::OnContextMade();
}

Picture Capture() {
    EnsureContext();
    // The scene may have changed since the last frame laid it out.
    Runtime::onLayout.Raise();
    RenderTarget target(RenderTarget::Kind::Color);
    target.Resize(Screen::Size());
    Graphics::DrawFrame(target);
    return target.Read();
}

}  // namespace Engine::Offscreen

#if __has_feature(address_sanitizer)
// Mesa's software driver loses a few blocks of its own when its context goes.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:swrast_dri.so";
}
#endif
