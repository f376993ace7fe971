#include "Base/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

namespace Base::Log {
namespace {

std::atomic<bool> isVerbose = false;

class StandardErrorHandler : public Handler {
    void Write(Level level, std::string_view message) override {
        if (level == Level::Info && !isVerbose)
            return;
        const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
    }
};

struct State {
    std::recursive_mutex mutex;  // recursive, since a handler may have something to report itself
    std::shared_ptr<Handler> handler = std::make_shared<StandardErrorHandler>();
};

// Never freed: destructors of statics may still log.
State& Shared() {
    static State& state = *new State;
    return state;
}

}  // namespace

std::shared_ptr<Handler> SetHandler(std::shared_ptr<Handler> handler) {
    const std::scoped_lock lock(Shared().mutex);
    return std::exchange(Shared().handler, std::move(handler));
}

void SetVerbose(bool value) {
    isVerbose = value;
}

std::shared_ptr<Handler> CurrentHandler() {
    const std::scoped_lock lock(Shared().mutex);
    return Shared().handler;
}

void Write(Level level, std::string_view message) {
    const std::scoped_lock lock(Shared().mutex);
    CurrentHandler()->Write(level, message);
}

}  // namespace Base::Log
