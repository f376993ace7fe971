#pragma once

#include "Engine/Host/X11Connection.h"
#include "Engine/Rendering/Gpu/RenderTarget.h"

#include <chrono>
#include <filesystem>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace Engine {

class Runtime;

// The connection to the desktop. Throws when there is no display. From here on SIGINT, SIGTERM and SIGHUP only ask for
// a quit, but for a second signal while the desktop is yet to show the window, which ends the program: SDL waits for
// the desktop without a limit, and may never hear the first. A SIGHUP that the program was started to ignore, as by
// nohup, stays ignored.
// It is made before any thread starts: it sets the libraries' settings in the environment, and on X, SDL switches the
// process's locale to the desktop's and back while it sets up the input method. A thread that read the environment or
// converted text meanwhile would read what is being replaced.
class Display {
public:
    Display();
    Display(const Display&) = delete;
    ~Display();

    // `size`, or as much of it as the desktop has room for, in the same shape.
    Base::Vec2Int Fit(Base::Vec2Int size) const;

private:
    friend class Window;
    // Heard once there is a window.
    X11Connection connection;
};

// A window's place on the desktop, at its top left corner, and its size.
struct WindowPlace {
    Base::Vec2Int place;
    Base::Vec2Int size;
    bool operator==(const WindowPlace&) const = default;
};

// A window fitted into `room`, which keeps `titleBar` above the window for its frame: as large as it is, or as large as
// the room has space for in the same shape but no smaller than `smallest`, and moved only as far as keeps it in the
// room, its top left corner first.
WindowPlace FitWindow(WindowPlace window, WindowPlace room, int titleBar, Base::Vec2Int smallest);

// When the frame after one that was due at `lastDue` is due, at `rate` frames a second; at once where no rate is set.
// Frames keep to their beat: one that ends late by less than a beat is made up for by the next, which is due at once,
// so that frames which mostly take less than a beat keep the rate. Later than that, the beat starts afresh from now.
std::chrono::steady_clock::time_point NextFrameDue(std::chrono::steady_clock::time_point lastDue,
                                                   std::chrono::steady_clock::time_point now, int rate);

// Tells the player of a fault in a desktop message box titled "Orbix", and returns once it is closed. Where there is no
// display to show it on, or none that can draw it, it returns false at once.
bool ShowErrorBox(const std::string& message);

// The game's window, with its graphics context. It must outlive the runtime. F11 and Alt+Enter take it to full screen
// and back. Its size, place and full-screen state are kept in the preferences, and it comes back so at the next start,
// fitted to the screen that it opens on.
class Window : public Base::Object {
public:
    struct Options {
        std::string title;
        std::filesystem::path icon;  // a PNG; without one, the desktop's own
        Base::Vec2Int size;          // when none is kept
        bool isSizeGiven = false;    // the size wins over the kept one
        bool isFullscreen = false;   // whatever was kept
    };

    // The window stays hidden until it plays.
    Window(Display& display, Options options);
    Window(const Window&) = delete;
    ~Window() override;

    // Plays the scene until the window is closed, a signal comes, the display goes away or refuses a request, or the
    // game asks to quit, and then quits in order.
    // While the window is hidden the game has lost the focus, and no frames run. Without a scene it plays the runtime
    // as it was started.
    void Play(Runtime& runtime, std::string_view scene);

private:
    void Restore();
    void Keep();
    void ToggleFullscreen();
    void NoteWindowedPlace();
    void Handle(const SDL_Event& event);
    void FeedInput(const SDL_Event& event) const;
    void Measure();
    Vec2 ToScreen(int x, int y) const;
    void Present();
    void ShowDrawn();

    Options options;
    X11Connection& connection;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    void* context = nullptr;
    RenderTarget surface{RenderTarget::Kind::Window};
    // The last out of full screen.
    Base::Vec2Int windowedPlace;
    Base::Vec2Int windowedSize;
    bool isVisible = true;
    // A frame drawn and not yet swapped.
    bool isDrawn = false;
};

}  // namespace Engine
