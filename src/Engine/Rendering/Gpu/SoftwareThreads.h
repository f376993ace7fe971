#pragma once

namespace Engine::Gpu {

// For whoever makes a context, before anything of the drawing library has started: a software renderer is given a
// number of drawing threads, unless the environment names one (LP_NUM_THREADS).
void ChooseSoftwareThreads();

}  // namespace Engine::Gpu
