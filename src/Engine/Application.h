#pragma once

#include <filesystem>
#include <string>

// What the game may ask of the program that runs it.
namespace Engine::Application {

// Where saves, preferences and logs are kept.
const std::filesystem::path& DataFolder();

bool HasFocus();

// The name of the locale that the user's desktop is set to, such as "de_DE.UTF-8"; empty when none is set.
const std::string& Locale();

// The program takes the orderly road once this frame is over.
void RequestQuit();
bool IsQuitRequested();

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace Engine::Application
