#include "Engine/Host/X11Connection.h"

#include "Base/Log.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

namespace Engine {

namespace {

using ErrorHandler = int (*)(::Display*, XErrorEvent*);
using IOErrorHandler = int (*)(::Display*);
using ExitHandler = void (*)(::Display*, void*);

std::atomic<bool>* lostFlag = nullptr;
ErrorHandler earlierErrorHandler = nullptr;
::Display* heardDisplay = nullptr;
int (*eventsQueued)(::Display*, int) = nullptr;

}  // namespace

bool HearX11ConnectionLost(SDL_Window* window, std::atomic<bool>& isLost) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
        return false;
    // SDL loads libX11 itself, and the program links none: the library asked is the one that SDL loaded. Once the
    // connection breaks, Xlib calls the I/O error handler, whose default ends the program, and then the display's exit
    // handler in place of exit().
    void* const x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!x11)
        return false;
    const auto setErrorHandler = reinterpret_cast<ErrorHandler (*)(ErrorHandler)>(dlsym(x11, "XSetErrorHandler"));
    const auto setIOErrorHandler =
        reinterpret_cast<IOErrorHandler (*)(IOErrorHandler)>(dlsym(x11, "XSetIOErrorHandler"));
    const auto setExitHandler =
        reinterpret_cast<void (*)(::Display*, ExitHandler, void*)>(dlsym(x11, "XSetIOErrorExitHandler"));
    eventsQueued = reinterpret_cast<int (*)(::Display*, int)>(dlsym(x11, "XEventsQueued"));
    const bool canHear = setErrorHandler && setIOErrorHandler && setExitHandler && eventsQueued;
    if (canHear) {
        lostFlag = &isLost;
        heardDisplay = info.info.x11.display;
        setIOErrorHandler([](::Display*) {
            Base::Log::Warning("The connection to the display broke.");
            return 0;
        });
        setExitHandler(
            info.info.x11.display, [](::Display*, void* lost) { static_cast<std::atomic<bool>*>(lost)->store(true); },
            &isLost);
        // A display that is going away may refuse the last requests made of it, which would end the program too.
        earlierErrorHandler = setErrorHandler([](::Display* display, XErrorEvent* error) {
            return *lostFlag || !earlierErrorHandler ? 0 : earlierErrorHandler(display, error);
        });
    }
    // SDL holds the library open as long as the display.
    dlclose(x11);
    return canHear;
}

void LookForX11ConnectionLost() {
    if (heardDisplay && !*lostFlag)
        eventsQueued(heardDisplay, QueuedAfterReading);
}

}  // namespace Engine
