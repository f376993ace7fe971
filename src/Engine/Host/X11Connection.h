#pragma once

#include <atomic>

struct SDL_Window;
struct _XDisplay;

namespace Engine {

// The connection to the X server that a window is on, as SDL holds it. Xlib would end the program when the connection
// breaks, as when the desktop's session ends, and when the server refuses a request that nothing else expected to fail,
// as it refuses what is asked of a window that another program destroyed: that would lose what was played since the
// last save. Heard here, the program goes on and quits in order, the display's calls failing from then on. Xlib's
// handlers serve the whole process, so one connection at a time is heard.
class X11Connection {
public:
    X11Connection() = default;
    X11Connection(const X11Connection&) = delete;
    ~X11Connection();

    // Hears the connection of `window`'s display. On another driver there is nothing to hear, and nothing is ever gone.
    void Hear(SDL_Window* window);
    // Reads what the server has sent, so that a connection that has broken, or a window that another program has
    // destroyed, is heard of now.
    void Read();

    // The connection broke.
    bool IsLost() const { return isLost; }
    // The connection broke, or the window is lost: nothing more is shown, and neither SDL nor the drawing library may
    // wait for the display or draw into the window, which it would do without a limit, or into pictures of a size that
    // it could not learn.
    bool IsGone() const { return isLost || isWindowLost; }

    // While one lives, Xlib waits in a loop that a broken connection would never leave: the break ends the program
    // there, as Xlib would.
    class Wait {
    public:
        explicit Wait(X11Connection& connection);
        Wait(const Wait&) = delete;
        ~Wait();

    private:
        X11Connection& connection;
    };

private:
    friend struct X11Handlers;

    std::atomic<bool> isLost = false;
    // Another program destroyed the window, or the server refused a request: it draws nothing more there.
    std::atomic<bool> isWindowLost = false;
    std::atomic<bool> isWaiting = false;
    _XDisplay* display = nullptr;
    unsigned long window = 0;
};

}  // namespace Engine
