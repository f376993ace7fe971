#pragma once

#include "Base/Reflection/Describe.h"
#include "Engine/Runtime.h"
#include "play/driver/Script.h"

namespace Play {

class ErrorWatch;

// The game under a script, in one process. Commands and conditions add themselves:
//     AT_STARTUP(AddCommand("wait", Wait));
// A command fails by throwing.
class Driver {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    // Unless `isVerbose`, only the log's warnings and errors are passed on.
    Driver(Engine::Runtime::Options options, Base::Vec2Int size, bool isVerbose);
    ~Driver();

    Engine::Runtime& Runtime() { return *runtime; }

    // These throw as soon as the log holds an error that was not announced.
    // A game that has asked to quit is quit in order, and runs no more frames.
    void RunFrame();
    void RunSeconds(double seconds);
    void Execute(std::string_view command);
    void RequireCleanLog() const;

    // Reads a condition from the rest of a command.
    bool Holds(Arguments condition);

    void AllowError(std::string text);
    // How many lines of this process's log hold `text`.
    size_t TimesLogged(std::string_view text) const;
    bool HasLogged(std::string_view text) const { return TimesLogged(text) > 0; }
    void Quit();
    // Takes the scene down. No frame may run after this.
    void Close() { runtime.reset(); }
    bool HasQuit() const { return hasQuit; }

private:
    std::shared_ptr<ErrorWatch> errors;
    std::optional<Engine::Runtime> runtime;
    bool hasQuit = false;
};

void AddCommand(std::string name, void (*command)(Driver&, Arguments&));
// For `expect NAME ...` and `until NAME ...`.
void AddCondition(std::string name, bool (*condition)(Driver&, Arguments&));

// Writes a line of results to standard output.
void Print(std::string_view line);

}  // namespace Play
