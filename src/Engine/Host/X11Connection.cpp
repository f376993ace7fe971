#include "Engine/Host/X11Connection.h"

#include "Base/Log.h"
#include "Engine/Rendering/Gpu/Gpu.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <cstdlib>

namespace Engine {

namespace {

// Xlib's handlers of a refusal and of a break take no word of their own: they find the connection heard here.
// Both are most often heard inside the drawing library, as it asks the display for the window's size at the first draw
// after a swap: it then takes the size that it could not learn as it stands, and would fill pictures of that size. The
// context is given up there and then, so that nothing more is drawn, cleared or filled in from that call on.
X11Connection* heard = nullptr;

}  // namespace

struct X11Handlers {
    // The first refusal is logged, and the game quits in order; those that follow, from the requests made on the way
    // out, and those of a display that is going away, are not.
    static int OnRefusal(::Display* display, XErrorEvent* error) {
        if (!heard || heard->isLost || heard->isWindowLost.exchange(true))
            return 0;
        Gpu::OnContextLost();
        char text[256] = "";
        XGetErrorText(display, error->error_code, text, sizeof text);
        Base::Log::Error("The display refused a request ({}, request {}.{} on {:#x}); the game quits.", text,
                         error->request_code, error->minor_code, error->resourceid);
        return 0;
    }

    // Once the connection breaks, Xlib calls the I/O error handler, whose default ends the program, and then the
    // display's exit handler in place of exit().
    static int OnBreak(::Display*) {
        Base::Log::Warning("The connection to the display broke.");
        return 0;
    }

    // A break heard after the connection's end, on the way out, has nothing left to tell.
    static void OnBroken(::Display*, void*) {
        if (!heard)
            return;
        if (heard->isWaiting)
            std::exit(EXIT_FAILURE);
        heard->isLost = true;
        Gpu::OnContextLost();
    }
};

X11Connection::~X11Connection() {
    if (heard == this)
        heard = nullptr;
}

void X11Connection::Hear(SDL_Window* sdlWindow) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(sdlWindow, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
        return;
    heard = this;
    display = info.info.x11.display;
    window = info.info.x11.window;
    XSetIOErrorHandler(&X11Handlers::OnBreak);
    XSetIOErrorExitHandler(display, &X11Handlers::OnBroken, nullptr);
    XSetErrorHandler(&X11Handlers::OnRefusal);
}

void X11Connection::Read() {
    if (!display || isLost)
        return;
    XEventsQueued(display, QueuedAfterReading);
    // The server tells of a window destroyed by another program at once, and refuses what is asked of it only later.
    XEvent destroyed;
    if (!isWindowLost && XCheckTypedWindowEvent(display, window, DestroyNotify, &destroyed)) {
        Base::Log::Error("Another program destroyed the window; the game quits.");
        isWindowLost = true;
        Gpu::OnContextLost();
    }
}

X11Connection::Wait::Wait(X11Connection& connection) : connection(connection) {
    connection.isWaiting = true;
}

X11Connection::Wait::~Wait() {
    connection.isWaiting = false;
}

}  // namespace Engine
