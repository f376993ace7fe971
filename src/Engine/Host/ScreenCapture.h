#pragma once

#include <filesystem>

// Pictures of the screen, kept as files.
namespace Engine::ScreenCapture {

// The frame is drawn as it stands when this frame, or the next when this one has been presented already, is
// presented; the file then appears a little later, whole, as a PNG. A failure is logged. Missing folders are made.
void CaptureScreenshot(std::filesystem::path file);

}  // namespace Engine::ScreenCapture
