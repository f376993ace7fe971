#include "Engine/Host/Window.h"

#include "Base/Errors.h"
#include "Base/Log.h"
#include "Base/Signals.h"
#include "Engine/Application.h"
#include "Engine/Audio/AudioOutput.h"
#include "Engine/Host/Browser.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/Screen.h"
#include "Engine/Rendering/Gpu/Gpu.h"
#include "Engine/Rendering/Gpu/SoftwareThreads.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Runtime.h"
#include "Engine/Storage/Preferences.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <csignal>
#include <optional>
#include <thread>

namespace Engine {

namespace {

using Clock = std::chrono::steady_clock;

constexpr Base::Vec2Int kSmallestSize{180, 320};
// A signal may reach another thread and leave this one asleep, so a hidden window looks up now and then.
constexpr int kHiddenWaitMilliseconds = 250;

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
std::atomic<bool> isSignalled = false;
// While the desktop is yet to show the window: SDL waits for that without a limit.
std::atomic<bool> isShowing = false;

// The preferences that keep the window's size, place and full-screen state.
constexpr std::string_view kWidthKey = "WindowWidth";
constexpr std::string_view kHeightKey = "WindowHeight";
constexpr std::string_view kXKey = "WindowX";
constexpr std::string_view kYKey = "WindowY";
constexpr std::string_view kFullscreenKey = "WindowFullscreen";
constexpr std::string_view kMaximizedKey = "WindowMaximized";
constexpr int kFrameWaits = 25;
constexpr int kFrameWaitMilliseconds = 10;
// What a window manager's title bar takes above a window.
constexpr int kTitleBar = 40;

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

SDL_Window* OpenWindow(const std::string& title, Base::Vec2Int size) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
}

void SetIcon(SDL_Window* window, const std::filesystem::path& file) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> icon(IMG_Load(file.c_str()), &SDL_FreeSurface);
    if (icon)
        SDL_SetWindowIcon(window, icon.get());
    else
        Base::Log::Warning("The window has no icon ({}).", IMG_GetError());
}

// A signal asks for a quit. SDL waits for the desktop to show the window without a limit, and hears none there: a
// second signal while it waits ends the program.
void OnSignal(int signal) {
    if (isSignalled.exchange(true) && isShowing) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
}

// A hang-up that the game was started to ignore stays ignored. A shell starts a program in the background with SIGINT
// ignored, which still asks for the quit.
bool IsHeard(int signal) {
    return signal != SIGHUP || !Base::IsHangUpIgnored();
}

// The display that holds the middle of a window there, or none.
std::optional<int> ScreenHolding(Base::Vec2Int place, Base::Vec2Int size) {
    const SDL_Point middle{place.x + size.x / 2, place.y + size.y / 2};
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect bounds{};
        if (SDL_GetDisplayBounds(display, &bounds) == 0 && SDL_PointInRect(&middle, &bounds))
            return display;
    }
    return std::nullopt;
}

// The room that a display has for windows, where it tells.
std::optional<WindowPlace> RoomOn(int display) {
    SDL_Rect room{};
    if (SDL_GetDisplayUsableBounds(display, &room) != 0 || room.w <= 0 || room.h <= kTitleBar)
        return std::nullopt;
    return WindowPlace{{room.x, room.y}, {room.w, room.h}};
}

bool IsFullscreenKey(const SDL_KeyboardEvent& key) {
    const bool isEnter = key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER;
    return !key.repeat && (key.keysym.sym == SDLK_F11 || (isEnter && (key.keysym.mod & KMOD_ALT) != 0));
}

std::string ReadClipboard() {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    return text ? text.get() : "";
}

// Sleeps until the next frame is due, and returns when that was.
Clock::time_point Pace(Clock::time_point lastDue) {
    const Clock::time_point due = NextFrameDue(lastDue, Clock::now(), Application::TargetFrameRate());
    std::this_thread::sleep_until(due);
    return due;
}

}  // namespace

std::chrono::steady_clock::time_point NextFrameDue(std::chrono::steady_clock::time_point lastDue,
                                                   std::chrono::steady_clock::time_point now, int rate) {
    if (rate <= 0)
        return now;
    const std::chrono::nanoseconds period(std::nano::den / rate);
    const Clock::time_point due = lastDue + period;
    return now > due + period ? now : due;
}

WindowPlace FitWindow(WindowPlace window, WindowPlace room, int titleBar, Base::Vec2Int smallest) {
    // Whichever side binds the more, the other follows it in proportion, rounded down.
    const glm::i64vec2 size(window.size);
    const glm::i64vec2 space(room.size.x, room.size.y - titleBar);
    if (size.x > space.x || size.y > space.y) {
        const glm::i64vec2 fitted = size.x * space.y > size.y * space.x
                                        ? glm::i64vec2(space.x, size.y * space.x / size.x)
                                        : glm::i64vec2(size.x * space.y / size.y, space.y);
        window.size = glm::max(Base::Vec2Int(fitted), smallest);
    }
    window.place = glm::max(glm::min(window.place, room.place + room.size - window.size), room.place);
    return window;
}

Display::Display() {
    // The libraries' settings in the environment, while no other thread reads it.
    Gpu::ChooseSoftwareThreads();
    QuietenSoundLibrary();
    for (const int signal : kSignals) {
        if (IsHeard(signal))
            std::signal(signal, OnSignal);
    }

    // Left to itself, SDL ends up with a driver that shows nothing.
    if (!IsSet("SDL_VIDEODRIVER"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // SDL makes the context through GLX where the driver offers OpenGL ES there, and through EGL otherwise. GLX hands
    // a software renderer's frames to the display through shared memory, EGL through the display's socket: a
    // millisecond more of every frame at 540 x 960, on the thread that plays.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw Base::NotSupportedError("There is no display to open a window on ({}).", SDL_GetError());
}

Display::~Display() {
    // SDL would wait without a limit for a display that has gone to take its windows down, and the drawing library
    // would draw once more into a window that the display no longer has.
    if (!connection.IsGone())
        SDL_Quit();
}

bool ShowErrorBox(const std::string& message) {
    // The box waits in a loop of its own, which would not hear the display's signal handlers: with nothing left to
    // keep, a signal ends the program at once.
    for (const int signal : kSignals) {
        if (IsHeard(signal))
            std::signal(signal, SIG_DFL);
    }
    // SDL needs no display opened for this, and finds none quickly when there is none.
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Orbix", message.c_str(), nullptr) == 0;
}

Base::Vec2Int Display::Fit(Base::Vec2Int size) const {
    const std::optional<WindowPlace> room = RoomOn(0);
    return room ? FitWindow({room->place, size}, *room, kTitleBar, kSmallestSize).size : size;
}

Window::Window(Display& display, Options options)
    : options(std::move(options)),
      connection(display.connection),
      window(OpenWindow(this->options.title, this->options.size), &SDL_DestroyWindow) {
    context = window ? SDL_GL_CreateContext(window.get()) : nullptr;
    if (!context)
        throw Base::NotSupportedError("Cannot open a window with OpenGL ES 3 ({}).", SDL_GetError());
    Gpu::OnContextMade();
    SDL_GL_SetSwapInterval(Gpu::IsSoftware() ? 0 : 1);
    SDL_SetWindowMinimumSize(window.get(), kSmallestSize.x, kSmallestSize.y);
    if (!this->options.icon.empty())
        SetIcon(window.get(), this->options.icon);
    // Xlib would end the program when the display goes away, as when the desktop's session ends, or refuses a request:
    // it quits in order.
    connection.Hear(window.get());
}

Window::~Window() {
    Gpu::OnContextLost();
    // SDL would wait without a limit for a display that has gone to take the window down, and the drawing library
    // would draw once more into a window that the display no longer has: the window and its context go with the
    // program.
    if (connection.IsGone()) {
        static_cast<void>(window.release());
        return;
    }
    SDL_GL_DeleteContext(context);
}

void Window::Play(Runtime& runtime, std::string_view scene) {
    AudioOutput audio;
    Input::Feed::UseClipboard(ReadClipboard, [](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
    Input::Feed::SetSupportsTouch(SDL_GetNumTouchDevices() > 0);
    Browser::SetOpener(Browser::OpenOnDesktop);
    // Smooth edges are the dearest thing that a processor draws: a quarter of a frame and more, and a target of
    // 16 MB. A renderer on the processor draws the world without them from the first frame. The drawing settings
    // start afresh with each runtime, and a window may play more than one.
    if (Gpu::IsSoftware())
        Graphics::SetSmoothEdges(false);
    Runtime::onPresent.Add(this, &Window::Present);
    Restore();
    Measure();
    if (!scene.empty())
        runtime.Start(scene);

    Clock::time_point lastFrame = Clock::now();
    Clock::time_point due = lastFrame;
    while (!isSignalled && !connection.IsGone() && !Application::IsQuitRequested()) {
        if (!isVisible)
            SDL_WaitEventTimeout(nullptr, kHiddenWaitMilliseconds);
        // SDL reads the display as it pumps its events and goes on after a break as if it had read them: a break is
        // heard here first, where nothing goes on, and from then on nothing is pumped. That narrows the time in which
        // SDL can meet the break itself; it does not close it.
        connection.Read();
        for (SDL_Event event; !connection.IsGone() && SDL_PollEvent(&event);)
            Handle(event);

        const Clock::time_point now = Clock::now();
        runtime.RunFrame(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());
        if (isVisible != Application::HasFocus()) {
            Input::Feed::CancelTouches();
            audio.SetPaused(!isVisible);
            runtime.SetFocus(isVisible);
        }
        due = Pace(due);
    }
    // Without a display or a window, nothing more is shown, and the window is kept as it was last seen.
    if (!connection.IsGone())
        ShowDrawn();
    Keep();
    runtime.Quit();
    Runtime::onPresent.Remove(this, &Window::Present);
}

// The preferences are open only once the runtime is, so the window shows itself only then.
void Window::Restore() {
    const bool isKept = Preferences::HasKey(kWidthKey) && Preferences::HasKey(kHeightKey);
    windowedSize = options.size;
    if (isKept && !options.isSizeGiven)
        windowedSize =
            glm::max(Base::Vec2Int(Preferences::GetInt(kWidthKey), Preferences::GetInt(kHeightKey)), kSmallestSize);
    Base::Vec2Int place(Preferences::GetInt(kXKey), Preferences::GetInt(kYKey));
    const std::optional<int> screen = isKept && Preferences::HasKey(kXKey) && Preferences::HasKey(kYKey)
                                          ? ScreenHolding(place, windowedSize)
                                          : std::nullopt;
    // A size kept from a larger screen is fitted to the one that the window opens on, where it is centred without a
    // place of its own.
    if (const std::optional<WindowPlace> room = RoomOn(screen.value_or(0)); room && isKept && !options.isSizeGiven) {
        const WindowPlace fitted = FitWindow({place, windowedSize}, *room, kTitleBar, kSmallestSize);
        windowedSize = fitted.size;
        place = fitted.place;
    }
    SDL_SetWindowSize(window.get(), windowedSize.x, windowedSize.y);

    SDL_SetWindowPosition(window.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    // A window manager that is busy, or that has only just started, may never show it. SDL would wait for a display
    // that has gone without a limit too.
    isShowing = true;
    if (!connection.IsLost()) {
        const X11Connection::Wait wait(connection);
        SDL_ShowWindow(window.get());
    }
    isShowing = false;
    // The place leaves out the frame around the window, which the window manager tells of a little after the window
    // is shown; with none, there is no frame. A driver without frames says so at once.
    int top = 0;
    for (int tries = 0; tries < kFrameWaits && top == 0; ++tries) {
        SDL_Delay(kFrameWaitMilliseconds);
        SDL_PumpEvents();
        if (SDL_GetWindowBordersSize(window.get(), &top, nullptr, nullptr, nullptr) != 0)
            break;
    }
    if (screen)
        SDL_SetWindowPosition(window.get(), place.x, place.y);
    NoteWindowedPlace();

    // Maximised over the size and place kept, so that it goes back to them when it is made smaller.
    if (!options.isSizeGiven && Preferences::GetInt(kMaximizedKey) != 0)
        SDL_MaximizeWindow(window.get());
    if (options.isFullscreen || Preferences::GetInt(kFullscreenKey) != 0)
        ToggleFullscreen();
}

void Window::Keep() {
    // The last move may not have been handled, as when a signal ends the game; SDL takes it in as it pumps.
    connection.Read();
    if (!connection.IsLost())
        SDL_PumpEvents();
    NoteWindowedPlace();
    Preferences::SetInt(kWidthKey, windowedSize.x);
    Preferences::SetInt(kHeightKey, windowedSize.y);
    Preferences::SetInt(kXKey, windowedPlace.x);
    Preferences::SetInt(kYKey, windowedPlace.y);
    const Uint32 flags = SDL_GetWindowFlags(window.get());
    Preferences::SetInt(kFullscreenKey, (flags & SDL_WINDOW_FULLSCREEN) != 0 ? 1 : 0);
    Preferences::SetInt(kMaximizedKey, (flags & SDL_WINDOW_MAXIMIZED) != 0 ? 1 : 0);
}

void Window::ToggleFullscreen() {
    const bool isFullscreen = (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
    if (SDL_SetWindowFullscreen(window.get(), isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        Base::Log::Warning("The window cannot go {} ({}).", isFullscreen ? "back from full screen" : "full screen",
                           SDL_GetError());
}

void Window::NoteWindowedPlace() {
    const Uint32 flags = SDL_GetWindowFlags(window.get());
    if ((flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_HIDDEN)) != 0)
        return;
    SDL_GetWindowPosition(window.get(), &windowedPlace.x, &windowedPlace.y);
    SDL_GetWindowSize(window.get(), &windowedSize.x, &windowedSize.y);
}

void Window::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        Application::RequestQuit();
    } else if (event.type == SDL_WINDOWEVENT) {
        // The frame drawn is shown before the window is measured again for its new size or state.
        ShowDrawn();
        isVisible = (SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
        if (event.window.event == SDL_WINDOWEVENT_MOVED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            NoteWindowedPlace();
        Measure();
    } else if (event.type == SDL_KEYDOWN && IsFullscreenKey(event.key)) {
        ToggleFullscreen();
    } else if (isVisible) {
        FeedInput(event);
    }
}

void Window::Measure() {
    Base::Vec2Int pixels;
    SDL_GL_GetDrawableSize(window.get(), &pixels.x, &pixels.y);
    surface.Resize(pixels);
    Screen::SetSize(surface.Size().x, surface.Size().y);

    float dpi = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window.get()), nullptr, nullptr, &dpi);
    Screen::SetDpi(dpi);
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode) == 0 && mode.w > 0 && mode.h > 0)
        Screen::SetDisplaySize(Base::Vec2Int(mode.w, mode.h));
}

// A software renderer with processors to spare fills in a frame's pixels on threads of its own once it is told to, and
// the swap waits for them: swapped at once, the frame would keep this thread idle while they fill it. The frame is then
// swapped during the next one, as that one first draws into the window: the world's draws into targets of their own
// have been made by then beside the filling, and the next frame is shown a frame later. Kept to one processor, the
// filling has nothing to run beside, and a GPU paces the swap to the display: there it is swapped at once.
void Window::Present() {
    // Drawn into once it is gone, the window would have the drawing library fill pictures of a size it cannot learn.
    // Read first, a window gone before the frame is not drawn into; one that goes while it is drawn is refused, which
    // the refusal handler hears, and the next frame finds it gone.
    connection.Read();
    if (connection.IsGone())
        return;
    if (!isVisible)
        return ShowDrawn();
    const bool isDeferred = Graphics::CurrentFilling() == Graphics::Filling::Threads;
    if (isDeferred)
        surface.BeforeNextBind([this] { ShowDrawn(); });
    Base::Log::Guarded("Drawing", [&] { Graphics::DrawFrame(surface); });
    if (!isDeferred) {
        isDrawn = true;
        return ShowDrawn();
    }
    surface.BeforeNextBind({});
    // Once the display or the window has gone, nothing of the frame is filled in.
    if (connection.IsGone())
        return;
    ShowDrawn();
    Gpu::Flush();
    isDrawn = true;
}

void Window::ShowDrawn() {
    if (!std::exchange(isDrawn, false))
        return;
    // Reading the connection first finds most losses before the swap. One heard during the swap, or as the drawing
    // library next asks for the window's size, gives up the context there, and the next frame finds the window gone.
    connection.Read();
    if (!connection.IsGone())
        SDL_GL_SwapWindow(window.get());
}

}  // namespace Engine
