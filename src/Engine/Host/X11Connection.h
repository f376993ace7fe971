#pragma once

#include <atomic>

struct SDL_Window;

namespace Engine {

// Where the window is on an X server, `isLost` is set once the connection to the server breaks, and the program goes
// on, the display's calls failing from then on; and `isRefused` once the server refuses a request that nothing else
// expected to fail, or the window is heard to be destroyed by another program. Xlib would end the program at a
// refusal, as at the break. While `isWaiting` is set, Xlib waits in a loop that a broken connection would never leave:
// the break ends the program then, as Xlib would. Returns false where they cannot be heard: on another driver, or with
// a libX11 older than 1.8.
bool HearX11Connection(SDL_Window* window, std::atomic<bool>& isLost, std::atomic<bool>& isRefused,
                       const std::atomic<bool>& isWaiting);

// Reads what the server has sent, so that a connection that has broken, or a window that another program has destroyed,
// is heard of now.
void ReadX11Connection();

}  // namespace Engine
