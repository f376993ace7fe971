#pragma once

#include "Engine/Rendering/Gpu/RenderTarget.h"

struct SDL_Window;
union SDL_Event;

namespace Engine {

class Runtime;

// The connection to the desktop. Throws when there is no display. From here on SIGINT and SIGTERM only ask for a quit.
class Display {
public:
    Display();
    Display(const Display&) = delete;
    ~Display();

    // `size`, or as much of it as the desktop has room for, in the same shape.
    Base::Vec2Int Fit(Base::Vec2Int size) const;
};

// Tells the player of a fault in a desktop message box titled "Orbix", and returns once it is closed. Where there is no
// display to show it on, or none that can draw it, it returns false at once.
bool ShowErrorBox(const std::string& message);

// The game's window, with its graphics context. It must outlive the runtime.
class Window : public Base::Object {
public:
    Window(const Display& display, const char* title, Base::Vec2Int size);
    Window(const Window&) = delete;
    ~Window() override;

    // Plays the scene until the window is closed, a signal comes or the game asks to quit, and then quits in order.
    // While the window is hidden the game has lost the focus, and no frames run.
    void Play(Runtime& runtime, std::string_view scene);

private:
    void Handle(const SDL_Event& event);
    void FeedInput(const SDL_Event& event) const;
    void Measure();
    Vec2 ToScreen(int x, int y) const;
    void Present();
    void JudgeDrawingTime(double seconds);

    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    void* context = nullptr;
    RenderTarget surface{RenderTarget::Kind::Window};
    bool isVisible = true;
    int slowFrames = 0;  // less the quick ones since
};

}  // namespace Engine
