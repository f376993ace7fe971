#pragma once

#include <filesystem>
#include <string>

// What the game may ask of the program that runs it.
namespace Engine::Application {

// The kinds of machine that the game is made for.
enum class Platform { Linux, Android, IOS };

// The one that runs this program.
inline Platform RunningPlatform() {
    return Platform::Linux;
}

// Where saves and preferences are kept.
const std::filesystem::path& DataFolder();
// Where logs and the analytics stream are kept, which may be lost without loss to the player. It may not exist yet.
const std::filesystem::path& StateFolder();

bool HasFocus();

// The name of the locale that the user's desktop is set to, such as "de_DE.UTF-8"; empty when none is set.
const std::string& Locale();

// The program takes the orderly road once this frame is over.
void RequestQuit();
bool IsQuitRequested();

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace Engine::Application
