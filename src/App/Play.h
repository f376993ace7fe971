#pragma once

#include "App/Options.h"

namespace App {

// The game in a window, from the display to the runtime's quit, as the command line asks: what `orbix` runs, and
// what bench-Window measures.
void Play(const Options& options);

}  // namespace App
