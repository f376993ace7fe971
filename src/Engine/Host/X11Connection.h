#pragma once

#include <atomic>

struct SDL_Window;

namespace Engine {

// Where the window is on an X server, `isLost` is set once the connection to the server breaks, and the program goes
// on, the display's calls failing from then on; Xlib would end it there. Returns false where that cannot be heard: on
// another driver, or with a libX11 older than 1.8.
bool HearX11ConnectionLost(SDL_Window* window, std::atomic<bool>& isLost);

// Reads what the server has sent, so that a connection that has broken is heard of now.
void LookForX11ConnectionLost();

}  // namespace Engine
