/*
 * Holds the one quitting flag that singletons of every class share through SingletonBase.
 */
#include "Hollowpine/Core/Singleton.h"

#include "Engine/Runtime.h"

namespace Hollowpine {
namespace {

bool quitting = false;

AT_STARTUP(Engine::Runtime::onQuitHandled.Add(+[] { quitting = true; }));
// Without this, Instance() would stay empty if the runtime started again in the same process.
AT_STARTUP(Engine::Runtime::onShutdown.Add(+[] { quitting = false; }));

}  // namespace

bool SingletonBase::Quitting() {
    return quitting;
}

}  // namespace Hollowpine
