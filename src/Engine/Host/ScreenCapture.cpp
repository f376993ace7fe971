#include "Engine/Host/ScreenCapture.h"

#include "Base/Files.h"
#include "Base/Log.h"
#include "Base/Reflection/Describe.h"
#include "Engine/Background.h"
#include "Engine/Host/Offscreen.h"
#include "Engine/Runtime.h"

#include <mutex>
#include <vector>

namespace Engine::ScreenCapture {

namespace {

std::vector<std::filesystem::path> pending;
// Two captures may go to one file.
std::mutex writing;

void Reset() {
    pending.clear();
}
AT_STARTUP(Runtime::onShutdown.Add(&Reset));

// The frame is drawn again, on its own target: the window's picture may not be read back everywhere, and where no
// frame is drawn there is none.
void TakePending() {
    if (pending.empty())
        return;
    std::vector<std::filesystem::path> files = std::exchange(pending, {});
    Picture picture;
    if (!Base::Log::Guarded("Capturing the screen", [&] { picture = Offscreen::Capture(); }))
        return;
    // Encoding takes longer than a frame.
    Background::Run([picture = std::move(picture), files = std::move(files)] {
        const std::string png = picture.ToPng();
        const std::scoped_lock lock(writing);
        for (const std::filesystem::path& file : files)
            Base::Log::Guarded(fmt::format("Writing the screenshot {}", file.string()),
                               [&] { Base::Files::WriteAtomically(file, png); });
    });
}
AT_STARTUP(Runtime::onPresent.Add(&TakePending));

}  // namespace

void CaptureScreenshot(std::filesystem::path file) {
    pending.push_back(std::move(file));
}

}  // namespace Engine::ScreenCapture
