#include "Engine/Host/X11Connection.h"

#include "Base/Log.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

#include <cstdlib>

namespace Engine {

namespace {

using ErrorHandler = int (*)(::Display*, XErrorEvent*);
using IOErrorHandler = int (*)(::Display*);
using ExitHandler = void (*)(::Display*, void*);

std::atomic<bool>* lostFlag = nullptr;
std::atomic<bool>* refusedFlag = nullptr;
const std::atomic<bool>* waitingFlag = nullptr;
::Display* heardDisplay = nullptr;
::Window heardWindow = 0;
int (*eventsQueued)(::Display*, int) = nullptr;
Bool (*checkTypedWindowEvent)(::Display*, ::Window, int, XEvent*) = nullptr;
int (*getErrorText)(::Display*, int, char*, int) = nullptr;

// Xlib's own handler of a refusal prints it and ends the program, which would lose what was played since the last save.
// The first is logged, and the game quits in order; those that follow, from the requests made on the way out, and
// those of a display that is going away, are not.
int OnRefusal(::Display* display, XErrorEvent* error) {
    if (*lostFlag || refusedFlag->exchange(true))
        return 0;
    char text[256] = "";
    getErrorText(display, error->error_code, text, sizeof text);
    Base::Log::Error("The display refused a request ({}, request {}.{} on {:#x}); the game quits.", text,
                     error->request_code, error->minor_code, error->resourceid);
    return 0;
}

}  // namespace

bool HearX11Connection(SDL_Window* window, std::atomic<bool>& isLost, std::atomic<bool>& isRefused,
                       const std::atomic<bool>& isWaiting) {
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
    getErrorText = reinterpret_cast<int (*)(::Display*, int, char*, int)>(dlsym(x11, "XGetErrorText"));
    checkTypedWindowEvent =
        reinterpret_cast<Bool (*)(::Display*, ::Window, int, XEvent*)>(dlsym(x11, "XCheckTypedWindowEvent"));
    const bool canHear =
        setErrorHandler && setIOErrorHandler && setExitHandler && eventsQueued && getErrorText && checkTypedWindowEvent;
    if (canHear) {
        lostFlag = &isLost;
        refusedFlag = &isRefused;
        waitingFlag = &isWaiting;
        heardDisplay = info.info.x11.display;
        heardWindow = info.info.x11.window;
        setIOErrorHandler([](::Display*) {
            Base::Log::Warning("The connection to the display broke.");
            return 0;
        });
        // A wait for an event that would never come, with the connection broken, would never end: it ends the program
        // there, as Xlib does.
        setExitHandler(
            info.info.x11.display,
            [](::Display*, void*) {
                if (*waitingFlag)
                    std::exit(EXIT_FAILURE);
                lostFlag->store(true);
            },
            nullptr);
        setErrorHandler(OnRefusal);
    }
    // SDL holds the library open as long as the display.
    dlclose(x11);
    return canHear;
}

void ReadX11Connection() {
    if (!heardDisplay || *lostFlag)
        return;
    eventsQueued(heardDisplay, QueuedAfterReading);
    // The server tells of a window destroyed by another program at once, and refuses what is asked of it only later.
    XEvent destroyed;
    if (!*refusedFlag && checkTypedWindowEvent(heardDisplay, heardWindow, DestroyNotify, &destroyed)) {
        Base::Log::Error("Another program destroyed the window; the game quits.");
        refusedFlag->store(true);
    }
}

}  // namespace Engine
