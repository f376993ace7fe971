#pragma once

#include "Base/Event.h"
#include "Engine/Scene/Behaviour.h"

#include <memory>
#include <string>

namespace Engine {
class AspectRatioFitter;
class RawImage;
class RenderTexture;
class Texture;
}  // namespace Engine

namespace QZR {

class SetupRenderTexture;

// Takes a screenshot with chosen objects hidden and watermarks shown, keeps it as a PNG in the cache folder, shows it
// in a raw image, and hands the file on to be shared. The picture is the whole screen, or in camera mode the render
// texture of a set-up.
class TakeScreenshotManager : public Engine::Behaviour {
public:
    enum class eCaptureMode { screen = 0, camera = 1 };

    void Init();
    void TakeScreenshot();
    // Once the file is there; a share that is under way is not started again.
    void ShareScreenshot();
    bool CaptureModeIsCamera() const { return captureMode == eCaptureMode::camera; }
    void SetObjectsVisibility(bool visible);
    void SetWatermarksVisibility(bool visible);

    Engine::Routine SaveRenderTextureScreenshotCoroutine(std::string path,
                                                         std::shared_ptr<Engine::RenderTexture> renderTexture);
    // Shows the file's bytes in the raw image.
    Engine::Routine CreateSprite();

    const std::string& ScreenshotPath() const { return screenShotPathSB; }
    // The flag stands for the life of the share routine, which also ends when its object is switched off.
    bool IsSharing() const { return _isSharing && sharing.IsRunning(); }

    eCaptureMode captureMode = eCaptureMode::screen;
    Engine::OptionalRef<SetupRenderTexture> setupRenderTexture;  // the source in camera mode
    std::vector<Engine::Ref<Engine::SceneObject>> objectsToHide;
    std::vector<Engine::Ref<Engine::SceneObject>> screenshotWaterMarks;  // shown only in the picture
    Engine::Ref<Engine::RawImage> rawImage;
    Engine::OptionalRef<Engine::AspectRatioFitter> screenshotSAspectRatioFitter;  // given the screen's ratio
    float waitDelay = 0;  // game seconds between hiding the objects and capturing
    Base::Event<> OnScreenshotWillBeTaken;
    Base::Event<> OnScreenshotHasBeenTaken;
    Base::Event<> OnScreenshotSaved;
    std::string screenshotName = "screenshot.png";

protected:
    void OnEnable() override { Init(); }

private:
    Engine::Routine TakeAndSaveScreenshot();
    Engine::Routine NativeSharingCoroutine();

    float _waitTime = 4;  // game seconds that the file may take to appear
    double _time = 0;     // the game time by which it must have
    std::string _byteData;
    bool _isSharing = false;
    std::shared_ptr<Engine::Texture> _texture2D;
    std::string screenShotPathSB;
    Engine::RoutineHandle sharing;

    DESCRIBE(TakeScreenshotManager, Engine::Behaviour, captureMode, setupRenderTexture, objectsToHide,
             screenshotWaterMarks, rawImage, screenshotSAspectRatioFitter, waitDelay, OnScreenshotWillBeTaken,
             OnScreenshotHasBeenTaken, OnScreenshotSaved, _waitTime, screenshotName, TakeScreenshot, ShareScreenshot,
             CaptureModeIsCamera, ScreenshotPath, IsSharing)
};

}  // namespace QZR
