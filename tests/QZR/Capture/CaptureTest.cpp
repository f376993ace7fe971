/*
 * Takes real pictures off screen and checks the way from a scene to a file. A set-up draws its
 * camera into a texture shown by an image, and also maps scene points into that image. The
 * screenshot manager hides and shows the chosen objects, waits, captures the screen or that
 * texture, puts the objects back and then has the file saved, with an event at each stage. Sharing
 * waits for that file, and the clickable marker uses the set-up's mapping to test presses.
 */
#include "Base/Files.h"
#include "Engine/Application.h"
#include "Engine/Background.h"
#include "Engine/Host/Browser.h"
#include "Engine/Host/Offscreen.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/Screen.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/RenderTexture.h"
#include "Engine/UI/Layout/AspectRatioFitter.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/RectTransform.h"
#include "QZR/Capture/RenderedInTextureClickable.h"
#include "QZR/Capture/SetupRenderTexture.h"
#include "QZR/Capture/TakeScreenshotManager.h"
#include "QZR/Reflection/InspectorAttributes.h"
#include "Support/Engine/EngineTest.h"

namespace QZR {
namespace {

using Base::Vec2;
using Base::Vec3;
using Engine::Picture;
using Engine::SceneObject;

constexpr int kWidth = 108;
constexpr int kHeight = 192;

bool Contains(const std::vector<std::string>& texts, std::string_view text) {
    return std::ranges::find(texts, text) != texts.end();
}

// The main camera and the set-up's camera look at the same three cubes; the red one is hidden for captures and the
// green watermark shown. The set-up's image is 400 x 300 units of the canvas, 40 x 30 pixels, in the middle.
class CaptureTest : public Testing::EngineTest {
protected:
    // The context must exist and the screen have its size before the scene is built, since the
    // set-up sizes its texture from the layout when it is enabled.
    CaptureTest() {
        Engine::Offscreen::EnsureContext();
        Engine::Screen::SetSize(kWidth, kHeight);
        scene = &Build(R"(<Object>
          <Camera offset="0 0 -20"/>
          <Camera name="eye" offset="0 0 -20" isMain="false"/>
          <MeshRenderer name="secret" mesh="Cube" tint="red" scale="3" offset="-4 0 0"/>
          <MeshRenderer name="mark" mesh="Cube" tint="#00FF00" scale="3" offset="4 0 0" active="false"/>
          <MeshRenderer mesh="Cube" tint="#0000FF" scale="3" offset="0 5 0"/>
          <Canvas>
            <RawImage name="view" size="400 300"/>
            <RawImage name="shown" size="200 300" anchor="bottom-left"/>
          </Canvas>
          <SetupRenderTexture name="setup" rawImage="view" renderingCamera="eye"/>
          <TakeScreenshotManager name="manager" rawImage="shown" objectsToHide="secret" screenshotWaterMarks="mark"
                                 setupRenderTexture="setup" waitDelay="0.5"/>
        </Object>)");
        manager = Find("manager").Get<TakeScreenshotManager>().Get();
        setup = Find("setup").Get<SetupRenderTexture>().Get();
        // The three handlers write into one list, so a test can check their order as well as the
        // state of the scene at the time of each call.
        manager->OnScreenshotWillBeTaken.Add(manager, [this] { steps.push_back(Step("will")); });
        manager->OnScreenshotHasBeenTaken.Add(manager, [this] { steps.push_back(Step("taken")); });
        manager->OnScreenshotSaved.Add(manager, [this] { steps.push_back(Step("saved")); });
    }

    SceneObject& Find(std::string_view name) const { return *scene->Find(name); }

    // With whether the red cube showed then.
    std::string Step(std::string_view name) const {
        return fmt::format("{} {}", name, Find("secret").IsActive() ? "shown" : "hidden");
    }

    // The picture that the capture should take, as the PNG keeps it: without the alpha.
    Picture Expected(TakeScreenshotManager::eCaptureMode mode) const {
        // Makes by hand the same changes that the manager should make, and undoes them before
        // returning. It has to be called while no capture is running, as both switch the same two
        // objects.
        Find("secret").SetActive(false);
        Find("mark").SetActive(true);
        Picture picture = mode == TakeScreenshotManager::eCaptureMode::screen ? Engine::Offscreen::Capture()
                                                                              : setup->GetRenderTexture()->Read();
        Find("secret").SetActive(true);
        Find("mark").SetActive(false);
        // Pixels are four bytes, red, green, blue and alpha, so the alphas are at 3, 7, 11 and so
        // on.
        for (size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4)
            picture.pixels[alpha] = 255;
        return picture;
    }

    // Frames as the play driver runs them, which wait for the work in flight.
    void RunUntilSaved(double seconds) {
        // Stops early only if the save was reported with the red cube back in place. Running out
        // of time is no failure here, so callers check the steps or the file themselves. Waiting
        // for the background work before a frame keeps the result independent of how fast the
        // machine writes files.
        for (int frame = 0; frame < seconds / kFrame && !Contains(steps, "saved shown"); ++frame) {
            Engine::Background::WaitUntilIdle();
            RunFrames();
        }
    }

    Picture FilePicture() const { return Picture::FromPng(Base::Files::Read(manager->ScreenshotPath())); }

    SceneObject* scene;
    TakeScreenshotManager* manager;
    SetupRenderTexture* setup;
    std::vector<std::string> steps;
};

TEST_F(CaptureTest, TheFileHoldsTheFrameWithTheChosenObjectsHiddenAndTheWatermarksShown) {
    EXPECT_EQ(manager->ScreenshotPath(), (Engine::Application::CacheFolder() / "screenshot.png").string());
    for (const auto mode : {TakeScreenshotManager::eCaptureMode::screen, TakeScreenshotManager::eCaptureMode::camera}) {
        SCOPED_TRACE(static_cast<int>(mode));
        steps.clear();
        manager->captureMode = mode;
        // An old file is gone before the wait for the new one begins.
        Base::Files::WriteAtomically(manager->ScreenshotPath(), "an old screenshot");
        const Picture expected = Expected(mode);
        // The screen with the red cube and without the watermark, for the check below that hiding
        // made a difference.
        const Picture everything = Engine::Offscreen::Capture();

        manager->TakeScreenshot();
        EXPECT_FALSE(Find("secret").IsActive());
        // 20 frames are a third of a second, short of the delay of half a second.
        RunFrames(20);
        EXPECT_FALSE(Find("mark").IsActive()) << "the watermark waits for the delay";
        RunUntilSaved(2);

        // The red cube shows in all three: the first event comes before it is hidden, the second
        // after it is back.
        EXPECT_EQ(steps, (std::vector<std::string>{"will shown", "taken shown", "saved shown"}));
        EXPECT_FALSE(Find("mark").IsActive());
        const Picture file = FilePicture();
        EXPECT_EQ(file.size, expected.size);
        // Compared inside EXPECT_TRUE, so a mismatch does not print the pixels, 108 x 192 x 4 =
        // 82944 bytes for the screen.
        EXPECT_TRUE(file.pixels == expected.pixels);
        EXPECT_FALSE(file.pixels == everything.pixels);
        const auto& shown = Find("shown").Get<Engine::RawImage>()->GetTexture();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->Size(), file.size);
    }
    // The camera mode came last. Its picture has one pixel per canvas unit, not the 40 x 30 that
    // the image covers on the screen.
    EXPECT_EQ(FilePicture().size, Base::Vec2Int(400, 300));
}

TEST_F(CaptureTest, ACaptureWithoutAPictureGivesTheObjectsBackAndGivesUpOnTheFile) {
    setup->renderTexture = nullptr;
    manager->captureMode = TakeScreenshotManager::eCaptureMode::camera;
    Testing::ExpectError("There is no render texture to capture");
    manager->TakeScreenshot();
    // Long enough for the delay to pass and the capture to fail. The objects must come back and
    // the second event must still be raised, or the scene would stay as it was set for the
    // picture.
    RunSeconds(1);
    EXPECT_TRUE(Find("secret").IsActive());
    EXPECT_EQ(steps, (std::vector<std::string>{"will shown", "taken shown"}));
    const auto gaveUp = [] {
        return Contains(Testing::Logged(Base::Log::Level::Warning), "file not exist after trying to take a screenshot");
    };
    // The wait for the file starts with the capture, half a second in, so it ends at about 4.5
    // seconds. The checks are made at 4.3 and at 4.7.
    RunSeconds(3.3);
    EXPECT_FALSE(gaveUp()) << "four seconds are given";
    RunSeconds(0.4);
    EXPECT_TRUE(gaveUp());
    EXPECT_EQ(steps.size(), 2);
    EXPECT_EQ(Find("shown").Get<Engine::RawImage>()->GetTexture(), nullptr);
}

TEST_F(CaptureTest, AShareWaitsForTheFileAndOpensItsFolder) {
    std::vector<std::string> opened;
    // Stands in for the system's browser, so that nothing is really opened, and reports success.
    Engine::Browser::SetOpener([&](const std::string& address) {
        opened.push_back(address);
        return true;
    });
    const auto logged = [](std::string_view text) {
        return std::ranges::count(Testing::Logged(Base::Log::Level::Info), std::string(text));
    };

    // 22 looks, a tenth of a second apart.
    manager->ShareScreenshot();
    RunFrames();
    manager->ShareScreenshot();
    // The message comes from a call that finds a share already under way, here the second one.
    EXPECT_EQ(logged("Sharing processing..."), 1);
    // 22 looks take about 2.2 seconds: the share is still waiting at 2 and has given up by 2.7.
    RunSeconds(2);
    EXPECT_TRUE(manager->IsSharing());
    Testing::ExpectError("screen shot file not created. abort.");
    RunSeconds(0.7);
    EXPECT_FALSE(manager->IsSharing());
    EXPECT_TRUE(opened.empty());

    manager->TakeScreenshot();
    manager->ShareScreenshot();
    RunUntilSaved(2);
    // The share looks at intervals, so it needs a little longer to notice the finished file.
    RunSeconds(0.2);
    EXPECT_FALSE(manager->IsSharing());
    EXPECT_EQ(opened, std::vector<std::string>{Engine::Application::CacheFolder().lexically_normal().string()});
    EXPECT_EQ(logged("File " + manager->ScreenshotPath() + " created. sharing"), 1);

    // A share cut short by switching its object off is over, and holds up none after it.
    Base::Files::Delete(manager->ScreenshotPath());
    manager->ShareScreenshot();
    RunFrames();
    Find("manager").SetActive(false);
    Find("manager").SetActive(true);
    EXPECT_FALSE(manager->IsSharing());
    manager->ShareScreenshot();
    EXPECT_TRUE(manager->IsSharing());
    // Still the one refusal from the beginning, so no share since then was turned away.
    EXPECT_EQ(logged("Sharing processing..."), 1);
    RunSeconds(2.5);
    EXPECT_FALSE(manager->IsSharing());
}

TEST_F(CaptureTest, TheImageKeepsTheScreensRatioAndTheSetUpIsOnlyForTheCamera) {
    Engine::AspectRatioFitter& fitter = Find("shown").Add<Engine::AspectRatioFitter>();
    manager->screenshotSAspectRatioFitter = &fitter;
    // The ratio is set when the manager is enabled, and the fitter was assigned after that, so it
    // is switched off and on again. The result is 108 / 192 = 0.5625.
    manager->SetEnabled(false);
    manager->SetEnabled(true);
    EXPECT_FLOAT_EQ(fitter.GetAspectRatio(), float(kWidth) / kHeight);

    // The field is looked up by its name as text, so renaming it in the class means changing it
    // here as well.
    const ConditionalHideFunctionAttribute& mark = *Base::TypeOf<TakeScreenshotManager>()
                                                        .FindField("setupRenderTexture")
                                                        ->FindMark<ConditionalHideFunctionAttribute>();
    const auto provider = [this]() -> Base::Object* { return manager; };
    for (const auto mode : {TakeScreenshotManager::eCaptureMode::screen, TakeScreenshotManager::eCaptureMode::camera}) {
        manager->captureMode = mode;
        // A true result means that the field is shown.
        EXPECT_EQ(mark.GetConditionalHideAttributeResult(Base::TypeOf<TakeScreenshotManager>(), provider),
                  mode == TakeScreenshotManager::eCaptureMode::camera);
    }
}

TEST_F(CaptureTest, TheSetUpDrawsTheCameraIntoTheImageAndMapsItsPoints) {
    // Holding on to the first texture keeps it alive, so the one made later cannot reuse its
    // address and the comparison of pointers below means something.
    const std::shared_ptr<Engine::RenderTexture> first = setup->GetRenderTexture();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Size(), Base::Vec2Int(400, 300));
    EXPECT_EQ(Find("view").Get<Engine::RawImage>()->GetRenderTexture(), first);
    EXPECT_EQ(Find("eye").Get<Engine::Camera>()->TargetTexture(), first);

    Engine::Camera& extra = Find("setup").Add<Engine::Camera>();
    setup->extraCameras = {&extra};
    // Enabling makes a new texture and hands it to the image and the cameras; the extra camera,
    // added after the first time, gets its target here.
    setup->SetEnabled(false);
    setup->SetEnabled(true);
    EXPECT_NE(setup->GetRenderTexture(), first);
    EXPECT_EQ(extra.TargetTexture(), setup->GetRenderTexture());
    EXPECT_EQ(Find("view").Get<Engine::RawImage>()->GetRenderTexture(), setup->GetRenderTexture());

    // The image's middle is at the screen's, its corners 20 x 15 pixels away.
    const Vec3 middle = setup->GetWorldPositionInImage({0, 0, 0});
    EXPECT_LT(glm::distance(Vec2(middle), Vec2(kWidth / 2.0f, kHeight / 2.0f)), 1e-3f);
    // These points are far outside the camera's view, and the result stops at the edge of the
    // image. The same 100 units give 20 pixels across but 15 up, half of 40 and half of 30.
    const struct {
        Vec3 scene;
        Vec2 image;
    } points[] = {{{-100, 0, 0}, {-20, 0}}, {{0, 100, 0}, {0, 15}}, {{100, -100, 0}, {20, -15}}};
    for (const auto& point : points)
        EXPECT_LT(glm::distance(Vec2(setup->GetWorldPositionInImage(point.scene) - middle), point.image), 1e-3f);

    SceneObject& target = SceneObject::Create("Target");
    // Unturned, the target looks the same way as the camera, which gives -1; after half a turn it
    // looks back at it, which gives 1.
    EXPECT_FLOAT_EQ(setup->GetFacingCameraFactor(target), -1);
    target.SetEulerAngles({0, 180, 0});
    EXPECT_FLOAT_EQ(setup->GetFacingCameraFactor(target), 1);
    Find("eye").SetEulerAngles({0, 90, 0});
    // The camera now looks along x, so a normal along x points straight ahead of it, which is z in
    // its own space.
    EXPECT_LT(glm::distance(setup->GetWorldNormalInImage({1, 0, 0}), Vec3(0, 0, 1)), 1e-5f);
}

TEST_F(CaptureTest, ASetUpWithoutImageCameraOrSizeMakesNoTexture) {
    // Clears the texture and enables the set-up anew, and tells whether that made another one.
    const auto again = [&] {
        setup->renderTexture = nullptr;
        setup->SetEnabled(false);
        setup->SetEnabled(true);
        return setup->GetRenderTexture() != nullptr;
    };
    // Shows that the helper does lead to a texture when nothing is missing; without it the two
    // failures below would prove little.
    EXPECT_TRUE(again());
    // Half a unit of height is less than one pixel of texture.
    Find("view").Get<Engine::RectTransform>()->SetSize({400, 0.5f});
    EXPECT_FALSE(again());
    // The size is put back so that the missing camera is the one thing wrong in the next try.
    Find("view").Get<Engine::RectTransform>()->SetSize({400, 300});
    setup->renderingCamera = nullptr;
    EXPECT_FALSE(again());
}

// The marker stands in the middle of the scene, so in the middle of the screen, with a radius of 2 pixels.
class ClickableTest : public CaptureTest {
protected:
    ClickableTest() {
        marker = &SceneObject::Create("Marker").Add<RenderedInTextureClickable>();
        marker->setup = setup;
        marker->radius = 2;
        // An unturned marker looks away from the camera and would not react, so it is turned to
        // face it.
        marker->Owner().SetEulerAngles({0, 180, 0});
        marker->onPressed.Add(marker, [this] { heard += "pressed "; });
        marker->onReleased.Add(marker, [this] { heard += "released "; });
        marker->onClick.Add(marker, [this] { heard += "click "; });
        RunFrames();
    }

    static constexpr Vec2 kMiddle{kWidth / 2.0f, kHeight / 2.0f};
    RenderedInTextureClickable* marker;
    std::string heard;
};

// A press must begin on the marker while it faces the camera, and a click also needs the release
// on it and a small enough move. The move must stay below radius times maxMouseMoveRatio: with 2 x
// 0.5 = 1 pixel, 0.9 clicks and 1 does not. At a ratio of 5 the limit is 10 pixels, so in the two
// cases beside the marker it is the radius that decides, and a distance of exactly 2 is already
// outside. How long the button is held does not matter.
TEST_F(ClickableTest, APressThatBeginsAndEndsOnTheMarkerClicks) {
    const struct {
        const char* name;
        Vec2 down;
        Vec2 up;
        double held;
        float maxMouseMoveRatio;
        bool turnsAwayFirst;
        bool turnsAwayHeld;
        const char* heard;
    } cases[] = {
        {"a tap", kMiddle, kMiddle, 0.1, 1, false, false, "pressed click released "},
        {"held a minute", kMiddle, kMiddle, 60, 1, false, false, "pressed click released "},
        {"moved a little", kMiddle, kMiddle + Vec2(0.9f, 0), 0.1, 0.5f, false, false, "pressed click released "},
        {"moved one", kMiddle, kMiddle + Vec2(1, 0), 0.1, 0.5f, false, false, "pressed released "},
        {"ends beside", kMiddle, kMiddle + Vec2(2, 0), 0.1, 5, false, false, "pressed released "},
        {"begins beside", kMiddle + Vec2(0, 3), kMiddle, 0.1, 5, false, false, "released "},
        {"turned away", kMiddle, kMiddle, 0.1, 1, true, false, ""},
        {"turns away while held", kMiddle, kMiddle, 0.1, 1, false, true, "pressed click released "},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        heard.clear();
        marker->maxMouseMoveRatio = each.maxMouseMoveRatio;
        // Set anew for each case, as the last one leaves the marker turned away.
        marker->Owner().SetEulerAngles({0, each.turnsAwayFirst ? 0.0f : 180.0f, 0});
        Engine::Input::Feed::MouseDown(Engine::MouseButton::Left, each.down);
        RunFrames();
        // Turning happens after the press has been noticed, so facing the camera matters at the
        // press and no longer at the release.
        if (each.turnsAwayHeld)
            marker->Owner().SetEulerAngles({0, 0, 0});
        RunSeconds(each.held);
        // The move and the release reach the marker in the same frame.
        Engine::Input::Feed::MouseMove(each.up);
        Engine::Input::Feed::MouseUp(Engine::MouseButton::Left, each.up);
        RunFrames(2);
        EXPECT_EQ(heard, each.heard);
    }
}

}  // namespace
}  // namespace QZR
