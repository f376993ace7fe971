#pragma once

#include <filesystem>

// What the game may ask of the program that runs it.
namespace Engine::Application {

// Where saves, preferences and logs are kept.
const std::filesystem::path& DataFolder();

bool HasFocus();

// The program takes the orderly road once this frame is over.
void RequestQuit();
bool IsQuitRequested();

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace Engine::Application
