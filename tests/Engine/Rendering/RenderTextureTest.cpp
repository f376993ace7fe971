/*
 * Draws a small scene offscreen and probes single pixels for red, to tell where a camera's picture
 * ends up and when it is redrawn. One test sends the camera to a texture that an image shows on
 * the screen; the other follows a screenshot from request to file. Both depend on the order in
 * which the scene is moved, captured and run for frames.
 */
#include "Engine/Rendering/RenderTexture.h"

#include "Base/Files.h"
#include "Engine/Background.h"
#include "Engine/Host/Offscreen.h"
#include "Engine/Host/ScreenCapture.h"
#include "Engine/Input/Screen.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/RawImage.h"
#include "Support/Engine/EngineTest.h"

namespace Engine {
namespace {

constexpr int kWidth = 108;
constexpr int kHeight = 192;

// A red cube before a camera; the image covers the lower left quarter of the screen.
class RenderTextureTest : public Testing::EngineTest {
protected:
    RenderTextureTest() {
        Offscreen::EnsureContext();
        Screen::SetSize(kWidth, kHeight);
        scene = &Build(R"(<Object>
          <Camera name="eye" offset="0 0 -20"/>
          <MeshRenderer name="cube" mesh="Cube" tint="red" scale="3"/>
          <Canvas><RawImage name="view" size="540 960" anchor="bottom-left"/></Canvas>
        </Object>)");
        camera = scene->Find("eye")->Get<Camera>().Get();
    }

    // Bounds instead of an exact colour leave room for shading, while white and bright greys fail
    // on green and blue.
    static bool IsRed(Color color) { return color.r > 0.5f && color.g < 0.2f && color.b < 0.2f; }
    // Counted from the lower left, as the screen is.
    static bool IsRedAt(const Picture& picture, int x, int y) { return IsRed(picture.At(x, picture.size.y - 1 - y)); }

    SceneObject* scene;
    Camera* camera;
};

TEST_F(RenderTextureTest, ACameraWithATargetDrawsThereAndAnImageShowsItAsItIsDrawn) {
    EXPECT_TRUE(IsRedAt(Offscreen::Capture(), kWidth / 2, kHeight / 2));
    // Pixel (27, 48) is the middle of the image's quarter, which shows no red until the texture is
    // set.
    EXPECT_FALSE(IsRedAt(Offscreen::Capture(), kWidth / 4, kHeight / 4));

    const auto texture = std::make_shared<RenderTexture>(Base::Vec2Int(64, 32));
    camera->SetTargetTexture(texture);
    scene->Find("view")->Get<RawImage>()->SetTexture(texture);
    // The shape now comes from the texture, 64 / 32 = 2; the screen's would be 108 / 192.
    EXPECT_FLOAT_EQ(camera->Aspect(), 2);
    // The origin lies on the camera's axis, hence the texture's centre, and 20 in front of it,
    // hence the depth.
    EXPECT_EQ(camera->WorldToScreenPoint({0, 0, 0}), Vec3(32, 16, 20));

    // Where no frame is drawn, reading draws.
    EXPECT_TRUE(IsRedAt(texture->Read(), 32, 16));
    const Picture screen = Offscreen::Capture();
    EXPECT_FALSE(IsRedAt(screen, kWidth / 2, kHeight / 2)) << "the camera no longer draws on the screen";
    EXPECT_TRUE(IsRedAt(screen, kWidth / 4, kHeight / 4));
    // Row 106 is ten pixels above the image's top edge at 96.
    EXPECT_FALSE(IsRedAt(screen, kWidth / 4, kHeight / 2 + 10));

    scene->Find("cube")->SetPosition({100, 0, 0});
    EXPECT_FALSE(IsRedAt(Offscreen::Capture(), kWidth / 4, kHeight / 4));
    scene->Find("cube")->SetPosition({0, 0, 0});
    // The capture above drew the texture without the cube, and moving the cube back does not
    // redraw it until a new frame.
    EXPECT_FALSE(IsRedAt(texture->Read(), 32, 16)) << "drawn already in this frame";
    RunFrames();
    EXPECT_TRUE(IsRedAt(texture->Read(), 32, 16));
}

TEST_F(RenderTextureTest, AScreenshotIsTheFrameAsItIsPresented) {
    const std::filesystem::path file = dataFolder.Path() / "new" / "shot.png";
    // This only files a request: the cube is moved afterwards, and the picture must show it gone.
    ScreenCapture::CaptureScreenshot(file);
    const Picture frame = Offscreen::Capture();
    scene->Find("cube")->SetPosition({100, 0, 0});
    RunFrames();
    // The file is written in the background, so its existence can be checked only after this wait.
    Background::WaitUntilIdle();
    ASSERT_TRUE(Base::Files::Exists(file));
    const Picture shot = Picture::FromPng(Base::Files::Read(file));
    EXPECT_EQ(shot.size, frame.size);
    EXPECT_FALSE(IsRedAt(shot, kWidth / 2, kHeight / 2)) << "the cube had moved by the end of the frame";
    EXPECT_FALSE(shot.pixels == frame.pixels);

    Base::Files::Delete(file);
    RunFrames();
    Background::WaitUntilIdle();
    EXPECT_FALSE(Base::Files::Exists(file)) << "one capture, one file";
}

}  // namespace
}  // namespace Engine
