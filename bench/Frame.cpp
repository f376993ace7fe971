// What the engine itself costs a frame: 10,000 objects, 500 of them updating, and 500 routines waiting.

#include "Engine/Runtime.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Time.h"
#include "Support/Base/TemporaryFolder.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>

namespace {

// The replaced global operator new adds to one shared counter, and the benchmark reads it just
// before and after each timed frame, so allocations made between frames are left out. The counter
// is atomic because allocations may come from more than one thread.
std::atomic<size_t> allocations;

class Idler : public Engine::Behaviour {};

class Counter : public Engine::Behaviour {
    void Update() override { seconds += Engine::Time::Delta(); }

    float seconds = 0;
};

class Sleeper : public Engine::Behaviour {
    void Start() override { StartRoutine(Doze()); }

    static Engine::Routine Doze() {
        // The routine never finishes: each time it resumes, it waits again.
        for (;;)
            co_await Seconds(1);
    }
};

void Frame(benchmark::State& state) {
    // Declared before the runtime, so the folder is destroyed after it.
    const Testing::TemporaryFolder folder;
    Engine::Runtime runtime({.dataFolder = folder.Path()});
    for (int index = 0; index < 10'000; ++index) {
        auto& object = Engine::SceneObject::Create("Object");
        // Of every twenty objects one counts and one sleeps: 10,000 / 20 gives 500 of each, and
        // 9,000 idlers.
        if (index % 20 == 0)
            object.Add<Counter>();
        else if (index % 20 == 1)
            object.Add<Sleeper>();
        else
            object.Add<Idler>();
    }
    // Ten frames run uncounted, so work done only in the first ones stays out.
    for (int frame = 0; frame < 10; ++frame)
        runtime.RunFrame(1.0 / 60);

    size_t made = 0;
    for (auto _ : state) {
        const size_t before = allocations;
        runtime.RunFrame(1.0 / 60);
        made += allocations - before;
    }
    // This is the sum over all timed frames, not an average.
    state.counters["allocations"] = static_cast<double>(made);
}
BENCHMARK(Frame)->Unit(benchmark::kMicrosecond);

}  // namespace

void* operator new(size_t size) {
    ++allocations;
    // malloc(0) may return null, which would look like a failure here, so at least one byte is
    // requested.
    if (void* memory = std::malloc(std::max<size_t>(size, 1)))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}
// The sized form must also end in free, since the memory came from malloc.
void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
