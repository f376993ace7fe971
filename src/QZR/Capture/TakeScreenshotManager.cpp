/*
 * Takes a picture of the screen or of a camera's texture, saves it as a file in the cache folder,
 * and shows it in a raw image. Objects are hidden and watermarks shown around the capture, with
 * events before it, after it and once the picture is loaded. Sharing is a separate routine that
 * takes no picture itself: it waits for the file at the same path. Init has to come first, since
 * it sets that path.
 */
#include "QZR/Capture/TakeScreenshotManager.h"

#include "Base/Errors.h"
#include "Base/Files.h"
#include "Base/Log.h"
#include "Engine/Application.h"
#include "Engine/Host/ScreenCapture.h"
#include "Engine/Input/Screen.h"
#include "Engine/Rendering/RenderTexture.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Time.h"
#include "Engine/UI/Layout/AspectRatioFitter.h"
#include "Engine/UI/RawImage.h"
#include "QZR/Capture/SetupRenderTexture.h"
#include "QZR/Reflection/InspectorAttributes.h"
#include "Services/Sharing/ShareSheet.h"

namespace QZR {

REGISTER(TakeScreenshotManager)
// The set-up matters only to a camera's capture.
MARK_FIELD(TakeScreenshotManager, setupRenderTexture, ConditionalHideFunctionAttribute("CaptureModeIsCamera"))

namespace {

using Base::Log::Info;

constexpr double kShareRetrySeconds = 0.1;
constexpr int kShareRetries = 21;

void SetActive(const std::vector<Engine::Ref<Engine::SceneObject>>& objects, bool isActive) {
    for (const Engine::Ref<Engine::SceneObject>& object : objects) {
        if (object)
            object->SetActive(isActive);
    }
}

}  // namespace

void TakeScreenshotManager::Init() {
    screenShotPathSB = (Engine::Application::CacheFolder() / screenshotName).string();
    if (screenshotSAspectRatioFitter)
        screenshotSAspectRatioFitter->SetAspectRatio(Engine::Screen::Size().x / Engine::Screen::Size().y);
    // At least 1 by 1, so that the first texture has a valid size even when the screen reports 0.
    const Base::Vec2Int screen = glm::max(Base::Vec2Int(Engine::Screen::Size()), 1);
    _texture2D = std::make_shared<Engine::Texture>(screen, Engine::Texture::Options{});
}

void TakeScreenshotManager::TakeScreenshot() {
    StartRoutine(TakeAndSaveScreenshot());
}

void TakeScreenshotManager::ShareScreenshot() {
    // A second request during a running share is dropped, not queued.
    if (IsSharing()) {
        Info("Sharing processing...");
        return;
    }
    sharing = StartRoutine(NativeSharingCoroutine());
}

void TakeScreenshotManager::SetObjectsVisibility(bool visible) {
    SetActive(objectsToHide, visible);
}

void TakeScreenshotManager::SetWatermarksVisibility(bool visible) {
    SetActive(screenshotWaterMarks, visible);
}

Engine::Routine TakeScreenshotManager::TakeAndSaveScreenshot() {
    const std::string path = screenShotPathSB;
    // The wait for the new file below must not find the old one.
    if (Base::Files::Exists(path)) {
        Info("Delete old screenshot");
        Base::Files::Delete(path);
    }
    Info("entering saving screenshot coroutine : " + path);
    OnScreenshotWillBeTaken.Raise();
    SetObjectsVisibility(false);
    co_await Seconds(waitDelay);

    SetWatermarksVisibility(true);
    // The watermarks have just been switched on, and the frame has to be finished before they can
    // be in the picture.
    co_await EndOfFrame{};

    // Whatever fails here, the hidden objects come back below.
    try {
        // The camera's capture writes its file before it comes back. The wait further down covers
        // a file that appears later.
        if (captureMode == eCaptureMode::screen)
            Engine::ScreenCapture::CaptureScreenshot(path);
        else
            co_await SaveRenderTextureScreenshotCoroutine(path, setupRenderTexture->GetRenderTexture());
    } catch (const std::exception& error) {
        // The routine goes on after a failure. If no file turns up, it waits out its time and ends
        // without the saved event.
        Base::Log::Error("The screenshot could not be taken: {}", error.what());
    }
    // One more frame passes with the objects hidden, so that a capture completed at its end does
    // not show them.
    co_await EndOfFrame{};

    SetObjectsVisibility(true);
    SetWatermarksVisibility(false);
    // Raised after a failed capture too. Only OnScreenshotSaved tells that the picture was read
    // and shown.
    OnScreenshotHasBeenTaken.Raise();
    Info("screenshot path after wait end of frame : " + path);
    // A deadline, so that a file that never comes cannot hold the routine for ever.
    _time = Engine::Time::Elapsed() + _waitTime;

    while (!Base::Files::Exists(path) && Engine::Time::Elapsed() < _time)
        co_await EndOfFrame{};
    const bool exists = Base::Files::Exists(path);
    if (!exists)
        Base::Log::Warning("too much time to create a screenshot");
    Info(fmt::format("image should be loaded file exists ? {}", exists ? "True" : "False"));
    if (!exists) {
        Base::Log::Warning("file not exist after trying to take a screenshot");
        co_return;
    }

    // CreateSprite decodes these bytes, so they must be read before it runs.
    _byteData = Base::Files::Read(path);
    Info(fmt::format("byte data size {}", _byteData.size()));
    co_await CreateSprite();
    OnScreenshotSaved.Raise();
}

Engine::Routine
TakeScreenshotManager::SaveRenderTextureScreenshotCoroutine(std::string path,
                                                            std::shared_ptr<Engine::RenderTexture> renderTexture) {
    // The caller's try block catches this and still brings the hidden objects back.
    if (!renderTexture)
        throw Base::NullError("There is no render texture to capture: the set-up has made none.");
    Base::Files::WriteAtomically(path, renderTexture->Read().ToPng());
    co_await NextFrame{};
}

Engine::Routine TakeScreenshotManager::CreateSprite() {
    Info("creating sprite");
    const Engine::Picture picture = Engine::Picture::FromPng(_byteData);
    // Made anew at the picture's own size, since a camera's texture need not match the screen size
    // used in Init.
    _texture2D = std::make_shared<Engine::Texture>(picture.size, Engine::Texture::Options{});
    _texture2D->WriteUpright(picture);
    rawImage->SetTexture(_texture2D);
    co_await NextFrame{};
}

Engine::Routine TakeScreenshotManager::NativeSharingCoroutine() {
    _isSharing = true;
    const std::string path = screenShotPathSB;
    // The file may still be on its way when sharing is asked for, so its absence is at first no
    // error.
    for (int retries = 0;; ++retries) {
        if (Base::Files::Exists(path)) {
            Info("File " + path + " created. sharing");
            Services::ShareSheet::Share({.file = path, .mimeType = "image/png"});
            co_await NextFrame{};
            _isSharing = false;
            co_return;
        }
        co_await Seconds(kShareRetrySeconds);
        // Tested after the wait and counted from 0, so it gives up after 22 looks, about 2.2
        // seconds.
        if (retries == kShareRetries) {
            Base::Log::Error("screen shot file not created. abort.");
            // Cleared on both ways out; left set, it would mark a share as still running.
            _isSharing = false;
            co_return;
        }
    }
}

}  // namespace QZR
