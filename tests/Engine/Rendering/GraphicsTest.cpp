#include "Engine/Rendering/Graphics.h"

#include "Base/Errors.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Host/Offscreen.h"
#include "Engine/Input/Screen.h"
#include "Engine/Rendering/Bloom.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Gpu/RenderTarget.h"
#include "Engine/Rendering/Gpu/Shader.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Painter.h"
#include "Engine/Rendering/TrailRenderer.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Stage.h"
#include "Support/Engine/EngineTest.h"

#include <GLES3/gl3.h>

#include <array>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>
#include <string>

namespace Engine {
namespace {

constexpr int kWidth = 108;
constexpr int kHeight = 192;

// The camera shows 10 units up and down from the origin, and so does At count.
class GraphicsTest : public Testing::EngineTest {
protected:
    GraphicsTest() {
        WriteAsset("models/Paddle.voxels", "scale 1\ngrain 0\ncolor hub #F00 glow 1\ncolor blade #0F0 glow 1\n"
                                           "box hub -1 -1 0 2 2 1\npart blade 0 0 0\nbox blade 2 -1 0 3 2 1");
        WriteAsset("data/BluePaddle.json", R"({"type": "Material", "palette": {"hub": "#00F"}})");
        WriteAsset("art/Paddle.portrait", R"({"mesh": "Paddle", "material": "BluePaddle", "turn": 0, "tilt": 0})");
        Restart();
        Screen::SetSize(kWidth, kHeight);
        camera = Build(R"(<Camera offset="0 0 -100" fieldOfView="11.42"/>)").Get<Camera>();
    }

    void Shoot() { picture = Offscreen::Capture(); }

    Color At(float x, float y) const {
        return picture.At(static_cast<int>(kWidth / 2 + x * kHeight / 20),
                          static_cast<int>(kHeight / 2 - y * kHeight / 20));
    }

    // The channels that are more than half on.
    std::string Hue(float x, float y) const {
        const Color color = At(x, y);
        return fmt::format("{}{}{}", color.r > 0.5f ? "r" : "", color.g > 0.5f ? "g" : "", color.b > 0.5f ? "b" : "");
    }

    Ref<Camera> camera;
    Picture picture;
};

// A renderer on the processor draws the world smaller in a large window, and smaller still with one drawing thread,
// where a window a little larger than the screenshot sheet's is drawn as small as a large one, at any render scale; the
// sheet's windows keep a world of their own size.
TEST(GraphicsWorldSize, ARendererOnTheProcessorDrawsALargeWindowsWorldSmaller) {
    using Graphics::Filling;
    struct Case {
        Filling filling;
        Base::Vec2Int window;
        float renderScale;
        Base::Vec2Int world;
    };
    for (const auto& [filling, window, renderScale, world] : {
             Case{Filling::Gpu, {1080, 1920}, 1, {1080, 1920}},
             Case{Filling::Gpu, {1080, 1920}, 0.5f, {540, 960}},
             Case{Filling::Threads, {1080, 1920}, 1, {720, 1280}},
             Case{Filling::Threads, {540, 1200}, 1, {540, 1200}},
             Case{Filling::OneThread, {1080, 1920}, 1, {540, 960}},
             Case{Filling::OneThread, {720, 1280}, 1, {540, 960}},
             Case{Filling::OneThread, {600, 1100}, 1, {532, 975}},
             Case{Filling::OneThread, {1080, 1920}, 0.5f, {540, 960}},
             Case{Filling::OneThread, {1200, 1920}, 0.5f, {569, 911}},
             Case{Filling::OneThread, {810, 1600}, 2.0f / 3, {512, 1012}},
             Case{Filling::OneThread, {540, 1200}, 1, {540, 1200}},
             Case{Filling::OneThread, {540, 960}, 1, {540, 960}},
         }) {
        EXPECT_EQ(Graphics::WorldSize(window, renderScale, filling), world)
            << window.x << " x " << window.y << " at " << renderScale << ", filling " << static_cast<int>(filling);
    }
}

// However the window's world is capped, a lower render scale never draws it at more pixels.
TEST(GraphicsWorldSize, ALowerRenderScaleNeverDrawsMorePixels) {
    using Graphics::Filling;
    for (const Filling filling : {Filling::Gpu, Filling::Threads, Filling::OneThread}) {
        for (const Base::Vec2Int& window : {Base::Vec2Int{540, 1200}, {600, 1100}, {810, 1600}, {1080, 1920}}) {
            int before = std::numeric_limits<int>::max();
            for (const float renderScale : {1.0f, 0.95f, 0.9f, 0.8f, 2.0f / 3, 0.6f, 0.5f, 0.25f}) {
                const Base::Vec2Int world = Graphics::WorldSize(window, renderScale, filling);
                EXPECT_LE(world.x * world.y, before) << window.x << " x " << window.y << " at " << renderScale
                                                     << ", filling " << static_cast<int>(filling);
                before = world.x * world.y;
            }
        }
    }
}

TEST_F(GraphicsTest, NearHidesFarAndGlassBlendsInOrder) {
    Build(R"(<Object>
      <SpriteRenderer color="#00FF00C0" offset="0 5 -9" size="2"/>
      <SpriteRenderer color="#0000FF" offset="0 5 -5" size="4"/>
      <SpriteRenderer color="#0000FF" offset="0 0 9" size="8"/>
      <MeshRenderer mesh="Cube" tint="red" scale="3"/>
      <MeshRenderer mesh="Cube" tint="white" opacity="0" offset="0 -7 0" scale="3"/>
      <MeshRenderer mesh="Cube" layer="3" offset="4 7 0" scale="2"/>
    </Object>)");
    camera->cullingMask = ~(1 << 3);

    for (const float scale : {1.0f, 2.0f / 3}) {
        Graphics::SetRenderScale(scale);
        Shoot();
        EXPECT_EQ(Hue(0, 0), "r");
        EXPECT_EQ(Hue(3, 0), "b");
        EXPECT_EQ(Hue(0, 5), "g");
        EXPECT_NEAR(At(0, 5).b, 0.25, 0.02);
        EXPECT_EQ(Hue(0, -7), "");
        EXPECT_EQ(Hue(4, 7), "");
    }
}

TEST_F(GraphicsTest, LikeRenderersShareADrawUntilOneHasPropertiesOfItsOwn) {
    SceneObject& cubes = Build(R"(<Object><MeshRenderer repeat="20" mesh="Cube" material="Lit"/></Object>)");
    const auto countDraws = [&] {
        const int64_t before = Gpu::DrawCalls();
        Shoot();
        return Gpu::DrawCalls() - before;
    };
    const int64_t shared = countDraws();
    EXPECT_LE(shared, 2);

    MeshRenderer& last = *cubes.Child(19).Get<MeshRenderer>();
    last.SetFloat("_Opacity", 0.5f);
    EXPECT_EQ(countDraws(), shared + 1);
    EXPECT_EQ(last.GetFloat("_Opacity"), 0.5f);
    EXPECT_EQ(cubes.Child(0).Get<MeshRenderer>()->GetFloat("_Opacity"), 1);
}

// A tint is folded into the instance, so tinted copies of a mesh share a draw; lines side by side, each a mesh of its
// own, are drawn as one, each in its own colour.
TEST_F(GraphicsTest, TintedCopiesShareADrawAndNeighbouringLinesMerge) {
    const auto countDraws = [&] {
        const int64_t before = Gpu::DrawCalls();
        Shoot();
        return Gpu::DrawCalls() - before;
    };
    SceneObject& lone = Build(R"(<MeshRenderer mesh="Cube" tint="red" offset="-4 0 0" scale="3"/>)");
    const int64_t one = countDraws();
    lone.Destroy();
    RunFrames();
    Build(R"(<Object>
      <MeshRenderer mesh="Cube" tint="red" offset="-4 0 0" scale="3"/>
      <MeshRenderer mesh="Cube" tint="#0000FF" offset="4 0 0" scale="3"/>
      <MeshRenderer mesh="Cube" tint="#00FF00" opacity="0.5" offset="0 4 0" scale="2"/>
    </Object>)");
    EXPECT_EQ(countDraws(), one + 1) << "the two solid cubes in one draw, the glass one in another";
    EXPECT_EQ(Hue(-4, 0), "r");
    EXPECT_EQ(Hue(4, 0), "b");
    EXPECT_NEAR(At(0, 4).g, 0.5, 0.03);

    const auto line = [&](float y, Color color) {
        const Ref<LineRenderer> renderer = Build(R"(<LineRenderer width="1"/>)").Get<LineRenderer>();
        renderer->positions = {{-8, y, 0}, {8, y, 0}};
        renderer->SetColor("_Color", color);
    };
    const int64_t cubes = countDraws();
    line(-4, Base::Color{1, 0, 0, 1});
    const int64_t oneLine = countDraws();
    line(-6, Base::Color{0, 0, 1, 1});
    line(-8, Base::Color{0, 1, 0, 1});
    EXPECT_EQ(countDraws(), oneLine) << "three lines, one draw (" << oneLine - cubes << " for the first)";
    EXPECT_EQ(Hue(2, -4), "r");
    EXPECT_EQ(Hue(2, -6), "b");
    EXPECT_EQ(Hue(2, -8), "g");
}

// Glass between two lines in depth is passed over where it stands apart from the nearer line on the screen, and keeps
// its place where the line crosses it.
TEST_F(GraphicsTest, ALineMergesPastGlassThatItDoesNotCrossOnTheScreen) {
    const auto countDraws = [&] {
        const int64_t before = Gpu::DrawCalls();
        Shoot();
        return Gpu::DrawCalls() - before;
    };
    Build(R"(<MeshRenderer mesh="Cube" tint="#00FF00" opacity="0.5" offset="0 4 0" scale="3"/>)");
    const auto line = [&](float y, float z, Color color) {
        const Ref<LineRenderer> renderer = Build(R"(<LineRenderer width="1"/>)").Get<LineRenderer>();
        renderer->positions = {{-8, y, z}, {8, y, z}};
        renderer->SetColor("_Color", color);
        return renderer;
    };
    line(-6, 10, Base::Color{1, 0, 0, 1});
    const int64_t farLine = countDraws();
    const Ref<LineRenderer> nearLine = line(-8, -10, Base::Color{0, 0, 1, 1});
    EXPECT_EQ(countDraws(), farLine);

    nearLine->positions = {{-8, 4, -10}, {8, 4, -10}};
    EXPECT_EQ(countDraws(), farLine + 1);
    EXPECT_GT(At(0, 4).b, 0.9f) << "the near line over the glass";
    EXPECT_LT(At(0, 4).g, 0.1f);
}

TEST_F(GraphicsTest, AChildPosesItsPartAndAMaterialRecolours) {
    Build(R"(<MeshRenderer mesh="Paddle" material="BluePaddle"><Object name="blade" angles="0 0 90"/></MeshRenderer>)");
    Shoot();
    EXPECT_EQ(Hue(0, 0), "b");
    EXPECT_EQ(Hue(0, 3.5f), "g");
    EXPECT_EQ(Hue(3.5f, 0), "");
}

// The renderer keeps a megabyte or so for each program while it lives: a choice that a uniform can make is no variant.
// A posed model keeps its own, as working out poses for every vertex of the planet would cost the game's thread.
TEST_F(GraphicsTest, TheBubbleAndEveryFigureShareTheirPrograms) {
    Build("<Light/>");
    Build(R"(<MeshRenderer mesh="Paddle" offset="-4 6 0"/>)");
    Build(R"(<MeshRenderer mesh="Paddle" offset="-4 -6 0"><Object name="blade" angles="0 0 90"/></MeshRenderer>)");
    Build(R"(<MeshRenderer mesh="Sphere" material="Unlit" offset="4 6 0" scale="4"/>)");
    Build(R"(<MeshRenderer mesh="Quad" material="Glow" offset="0 7 0" scale="2"/>)");
    Shoot();
    const int64_t linked = Gpu::ProgramsLinked();

    Build(R"(<MeshRenderer mesh="Sphere" material="Bubble" offset="4 -6 0" scale="6"/>)");
    Build(R"(<MeshRenderer mesh="Quad" material="Dot" offset="0 1 0" scale="4"/>)");
    for (const char* figure : {"Ring", "Sparkle", "Beam"})
        Build(fmt::format(R"(<MeshRenderer mesh="Quad" material="{}" offset="0 7 0" scale="2"/>)", figure));
    Shoot();
    EXPECT_EQ(Gpu::ProgramsLinked(), linked);
    EXPECT_EQ(Hue(-4, -6 + 3.5f), "g") << "the posed blade";
    EXPECT_EQ(Hue(-4 + 3.5f, -6), "");
    // A bubble is clear where it faces the viewer, and solid at its rim.
    EXPECT_LT(At(4, -6).r, At(4 + 2.8f, -6).r - 0.3f);
    // A dot fills its middle and leaves its quad's corners.
    EXPECT_EQ(Hue(0, 1), "rgb");
    EXPECT_EQ(Hue(1.8f, 1 + 1.8f), "");
}

// How much of each figure's quad it covers, at its middle, half way up, half way to a corner, nine tenths of the way
// up and nine tenths of the way to a corner: all, some or none. The figures share one program, each drawn after
// another's, so what one material says must not stay for the next: the beam, which the program would pick over any
// other figure, goes first.
TEST_F(GraphicsTest, EachMaterialCutsItsOwnFigure) {
    constexpr float kHalf = 5;
    const std::pair<const char*, const char*> cases[] = {
        {"Beam", "AAASS"},  {"Sparkle", "AANNN"}, {"Ring", "NNNAN"},  {"Glow", "ASSNN"},
        {"Smoke", "ASSNN"}, {"Dot", "AAAAN"},     {"Unlit", "AAAAA"},
    };
    Shoot();
    const float backdrop = At(0, 0).r;
    for (const auto& [material, coverage] : cases) {
        SceneObject& figure =
            Build(fmt::format(R"(<MeshRenderer mesh="Quad" material="{}" scale="{}"/>)", material, kHalf * 2));
        Shoot();
        std::string seen;
        for (const Vec2& point : {Vec2(0, 0), Vec2(0, 0.5f), Vec2(0.5f), Vec2(0, 0.9f), Vec2(0.9f)}) {
            const float covered = (At(point.x * kHalf, point.y * kHalf).r - backdrop) / (1 - backdrop);
            seen += covered > 0.7f ? 'A' : covered > 0.1f ? 'S' : 'N';
        }
        EXPECT_EQ(seen, coverage) << material;
        figure.Destroy();
        RunFrames();
    }
}

// The compiled stages would otherwise stay with the program, and the software renderer keeps their source and their
// compiled tree while it lives. The programs here are linked after a frame has let the compiler go.
TEST_F(GraphicsTest, ALinkedProgramKeepsNoStagesAndStillDraws) {
    Build("<Light/>");
    Build(R"(<MeshRenderer mesh="Paddle"/>)");
    Shoot();
    EXPECT_EQ(Hue(0, 0), "r");
    const int64_t linkedBefore = Gpu::ProgramsLinked();
    for (const auto& [name, defines] : {std::pair{"Lit", "POSED SHADOWS"}, {"Unlit", "FIGURE SHADOWS"}, {"Ui", ""}}) {
        Assets::Load<Shader>(name).Use(defines);
        GLint program = 0;
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        GLint stages = -1;
        glGetProgramiv(static_cast<GLuint>(program), GL_ATTACHED_SHADERS, &stages);
        EXPECT_EQ(stages, 0) << name << " " << defines;
    }
    EXPECT_GT(Gpu::ProgramsLinked(), linkedBefore) << "none was linked after the compiler was let go";
    Shoot();
    EXPECT_EQ(Hue(0, 0), "r");
    EXPECT_EQ(Hue(3.5f, 0), "g");
}

// Kilobytes of the compiler's code that are resident, or nothing where the drawing library compiles without LLVM.
std::optional<int64_t> CompilerCodeResident() {
    std::ifstream maps("/proc/self/smaps");
    std::optional<int64_t> kilobytes;
    bool isCompilerCode = false;
    for (std::string line; std::getline(maps, line);) {
        const std::string_view first = std::string_view(line).substr(0, line.find(' '));
        if (!first.ends_with(':')) {  // a mapping's first line: its addresses, rights, offset, device, node and file
            std::istringstream fields(line);
            std::string addresses, rights;
            fields >> addresses >> rights;
            isCompilerCode = line.find("libLLVM") != std::string::npos && rights.find('x') != std::string::npos;
            if (isCompilerCode && !kilobytes)
                kilobytes = 0;
        } else if (isCompilerCode && first == "Rss:") {
            *kilobytes += std::stoll(line.substr(first.size()));
        }
    }
    return kilobytes;
}

// The compiler's code is handed back whole, and a program compiled after it still draws.
TEST_F(GraphicsTest, TheCompilersCodeIsHandedBackAndCompilesAgainWhenNeeded) {
    Build(R"(<MeshRenderer mesh="Paddle" offset="-4 0 0"/>)");
    Shoot();
    if (!CompilerCodeResident())
        GTEST_SKIP() << "The drawing library compiles without LLVM.";
    EXPECT_GT(Gpu::HandBackCompilerCode(), size_t{1} << 20);
    // What runs of it meanwhile comes back with the pages around it.
    EXPECT_LT(CompilerCodeResident(), 1024);

    const int64_t linkedBefore = Gpu::ProgramsLinked();
    Build(R"(<MeshRenderer mesh="Sphere" material="Unlit" tint="#00F" offset="4 0 0" scale="4"/>)");
    Shoot();
    EXPECT_GT(Gpu::ProgramsLinked(), linkedBefore);
    EXPECT_EQ(Hue(4, 0), "b");
    EXPECT_EQ(Hue(-4, 0), "r");
}

TEST_F(GraphicsTest, TheBlendShapeOpensAShell) {
    MeshRenderer& shell = *Build(R"(<MeshRenderer mesh="Shell" scale="4"/>)").Get<MeshRenderer>();
    Shoot();
    const Picture whole = picture;
    shell.blendShapeWeight = 100;
    Shoot();
    EXPECT_NE(picture.pixels, whole.pixels);
}

TEST_F(GraphicsTest, ShadowsFallAwayFromTheSunUntilSwitchedOff) {
    Light& sun = *Build(R"(<Light angles="45 0 0"/>)").Get<Light>();
    Build(R"(<MeshRenderer mesh="Cube" scale="10 10 0.1"/>)");
    Build(R"(<MeshRenderer mesh="Cube" scale="2" offset="0 0 -3"/>)");
    Shoot();
    const float lit = At(0, 3).r;
    EXPECT_LT(At(0, -3).r, lit - 0.15f);

    sun.shadows = Light::Shadows::None;
    Shoot();
    EXPECT_NEAR(At(0, 3).r, lit, 0.01);
    EXPECT_NEAR(At(0, -3).r, lit, 0.01);
}

// Studio light, which portraits and stages are painted in, comes with a shadow map that covers nothing, so that they
// share the programs of the world's shadowed light: what it paints is exactly what no map at all would give.
TEST_F(GraphicsTest, StudioLightShadowsNothing) {
    Offscreen::EnsureContext();
    const Instance instance{glm::mat4_cast(Base::FromEuler({30, 40, 0})) * glm::scale(Mat4(1), Vec3(6))};
    DrawList list;
    list.Begin(View::Perspective({0, 0, -100}, Quat(1, 0, 0, 0), 11.42f, 1, 10, 400));
    list.Add(nullptr, {.mesh = &Assets::Load<Mesh>("Cube"), .instances = {&instance, 1}});
    list.Finish();
    const auto paint = [&](const Painter::Lighting& lighting) {
        RenderTarget target(RenderTarget::Kind::ColorAndDepth);
        target.Resize({64, 64});
        target.Bind();
        Gpu::Clear(Base::kClear);
        Painter::Paint(list, lighting);
        return target.Read().pixels;
    };

    const Painter::Lighting studio = Painter::Lighting::Studio(list.GetView());
    ASSERT_NE(studio.shadowMap, nullptr);
    Painter::Lighting withoutMap = studio;
    withoutMap.shadowMap = nullptr;
    const std::vector<uint8_t> painted = paint(studio);
    EXPECT_TRUE(std::ranges::any_of(painted, [](uint8_t channel) { return channel > 0; }));
    EXPECT_TRUE(painted == paint(withoutMap)) << "the same pixels";
}

TEST_F(GraphicsTest, BloomSpillsFromWhiteAndCanBurnOutTheSkyAndBrightnessDims) {
    Build("<Sky/>");
    Build(R"(<SpriteRenderer size="4"/>)");
    Shoot();
    const Color beside = At(2.2f, 0);
    const Color far = At(0, 8);

    Bloom& bloom = camera->Owner().Add<Bloom>();
    Shoot();
    EXPECT_GT(At(2.2f, 0).r, beside.r + 0.02f);
    EXPECT_NEAR(At(0, 8).r, far.r, 0.01);

    bloom.intensity = 16;
    bloom.threshold = 0;
    Shoot();
    EXPECT_EQ(Hue(0, 8), "rgb");

    Graphics::SetBrightness(0);
    Shoot();
    EXPECT_NEAR(At(0, 0).r, 0.3, 0.02);
}

// A world drawn smaller and stretched over the window glows, with smooth edges and without: its glow is laid over its
// own pixels, which its samples do not cover again, and what is far from anything bright is left as it was.
TEST_F(GraphicsTest, AStretchedWorldGlows) {
    Build(R"(<SpriteRenderer size="4"/>)");
    Bloom& bloom = camera->Owner().Add<Bloom>();
    bloom.threshold = 0.5f;
    Graphics::SetRenderScale(0.5f);
    for (const bool smooth : {true, false}) {
        Graphics::SetSmoothEdges(smooth);
        bloom.SetEnabled(false);
        Shoot();
        const Color beside = At(2.4f, 0), far = At(0, 8), middle = At(0, 0);
        bloom.SetEnabled(true);
        Shoot();
        EXPECT_GT(At(2.4f, 0).r, beside.r + 0.04f) << "smooth " << smooth;
        EXPECT_NEAR(At(0, 8).r, far.r, 0.01) << "smooth " << smooth;
        EXPECT_NEAR(At(0, 0).r, middle.r, 0.01) << "smooth " << smooth;
    }
}

// The window shows a frame while the next is drawn, and swaps it as the next first draws into the window: what the
// target holds then is the whole last frame, with the world, its glow and the interface, and none of the next.
TEST_F(GraphicsTest, AFrameIsWholeUntilTheNextFirstDrawsIntoItsTarget) {
    Offscreen::EnsureContext();
    RenderTarget target(RenderTarget::Kind::Color);
    target.Resize({kWidth, kHeight});
    SceneObject& sprite = Build(R"(<SpriteRenderer size="4"/>)");
    Build(R"(<Canvas><Image color="#00FF00" size="96"/></Canvas>)");
    Bloom& bloom = camera->Owner().Add<Bloom>();
    for (const auto& [isWorldShown, glows] : {std::pair{true, true}, {true, false}, {false, false}}) {
        camera->SetEnabled(isWorldShown);
        bloom.SetEnabled(glows);
        sprite.SetPosition({-3, 0, 0});
        Graphics::DrawFrame(target);
        const Picture last = target.Read();
        sprite.SetPosition({3, 0, 0});
        std::optional<Picture> swapped;
        target.BeforeNextBind([&] { swapped = target.Read(); });
        Graphics::DrawFrame(target);
        ASSERT_TRUE(swapped) << "world " << isWorldShown << ", glow " << glows;
        EXPECT_EQ(swapped->pixels, last.pixels) << "world " << isWorldShown << ", glow " << glows;
        EXPECT_EQ(target.Read().pixels != last.pixels, isWorldShown) << "world " << isWorldShown << ", glow " << glows;
    }
}

Base::Vec2Int toldFor;
Graphics::OverlayCover toldCover;

void TellCover() {
    Graphics::SetOverlayCover(toldFor, toldCover);
}

// The rows that the overlay covers keep what the target held; the others are those of the whole frame, whether the
// world is drawn at the target's size or stretched over it, with its glow or without. A cover told for a target of
// another size is not this one's.
TEST_F(GraphicsTest, TheWorldIsNotLaidIntoTheRowsThatTheOverlayCovers) {
    Offscreen::EnsureContext();
    RenderTarget target(RenderTarget::Kind::Color);
    target.Resize({kWidth, kHeight});
    Build("<Sky/>");
    Build(R"(<SpriteRenderer size="4"/>)");
    Bloom& bloom = camera->Owner().Add<Bloom>();
    bloom.threshold = 0.5f;
    Graphics::onPrepareOverlay.Add(&TellCover);
    constexpr Color kHeld{1, 0, 1, 1};
    const size_t row = kWidth * 4;
    const Base::Vec2Int size(kWidth, kHeight);
    const std::pair<Base::Vec2Int, Graphics::OverlayCover> covers[] = {
        {size, {90, 88}}, {size, {kHeight, 0}}, {size + Base::Vec2Int(0, 1), {kHeight, 0}}};
    for (const auto& [scale, glows] : {std::pair{1.0f, true}, {1.0f, false}, {0.5f, true}, {0.5f, false}}) {
        Graphics::SetRenderScale(scale);
        bloom.SetEnabled(glows);
        toldCover = {};
        Graphics::DrawFrame(target);
        const Picture whole = target.Read();
        for (const auto& [toldSize, told] : covers) {
            target.Bind();
            Gpu::Clear(kHeld);
            toldFor = toldSize;
            toldCover = told;
            Graphics::DrawFrame(target);
            const Picture covered = target.Read();
            const Graphics::OverlayCover cover = toldSize == size ? told : Graphics::OverlayCover{};
            for (int y = 0; y < kHeight; ++y) {
                const int fromBottom = kHeight - 1 - y;
                const auto shown = std::span(covered.pixels).subspan(y * row, row);
                if (fromBottom < cover.bottomRows || fromBottom >= kHeight - cover.topRows) {
                    EXPECT_EQ(covered.At(kWidth / 2, y), kHeld) << "row " << fromBottom << " at " << scale;
                } else {
                    EXPECT_TRUE(std::ranges::equal(shown, std::span(whole.pixels).subspan(y * row, row)))
                        << "row " << fromBottom << " at " << scale << ", glow " << glows;
                }
            }
        }
    }
    Graphics::onPrepareOverlay.Remove(&TellCover);
}

// The world's target is kept from frame to frame: where a solid stood, the next frame shows what is behind it, the sky
// or else the backdrop.
TEST_F(GraphicsTest, NothingStaysWhereASolidStoodWithOrWithoutASky) {
    SceneObject& sky = Build("<Sky/>");
    for (const bool hasSky : {true, false}) {
        Shoot();
        const Color open = At(0, 0);
        SceneObject& cube = Build(R"(<MeshRenderer mesh="Cube" tint="red" scale="3"/>)");
        Shoot();
        ASSERT_EQ(Hue(0, 0), "r");
        cube.Destroy();
        RunFrames();
        Shoot();
        EXPECT_EQ(At(0, 0), open) << (hasSky ? "under the sky" : "on the backdrop");
        if (hasSky)
            sky.Destroy();
        RunFrames();
    }
}

TEST_F(GraphicsTest, ATrailFollowsItsObjectAndDiesAway) {
    SceneObject& finger = Build(R"(<TrailRenderer time="0.5" width="2" colors="red"/>)");
    for (const float y : {-5.0f, 0.0f, 5.0f}) {
        finger.SetPosition({0, y, 0});
        RunFrames();
    }
    Shoot();
    EXPECT_EQ(Hue(0.5f, -3), "r");
    EXPECT_EQ(Hue(1.5f, -3), "");

    RunSeconds(0.6);
    Shoot();
    EXPECT_EQ(Hue(0.5f, -3), "");
}

// 96 canvas units are one unit of At.
TEST_F(GraphicsTest, AStageIsSortedClippedAndFadedWithTheUi) {
    SceneObject& canvas = Build(R"(<Canvas>
      <Image color="#0000FF" size="960"/>
      <Object with="Mask CanvasGroup" name="window" size="576">
        <Stage size="960"><MeshRenderer mesh="Quad" material="Unlit" tint="red" scale="768"/></Stage>
      </Object>
      <Image color="#00FF00" size="192"/>
    </Canvas>)");
    for (const bool isWorldShown : {true, false}) {
        camera->SetEnabled(isWorldShown);
        Shoot();
        EXPECT_EQ(Hue(0, 0), "g");
        EXPECT_EQ(Hue(2, 2), "r");
        EXPECT_EQ(Hue(3.5f, 0), "b");
        EXPECT_EQ(Hue(0, 8), "");
    }
    canvas.Find("window")->Get<CanvasGroup>()->SetAlpha(0.25f);
    Shoot();
    EXPECT_NEAR(At(2, 2).r, 0.25, 0.02);
}

// The world's camera leaves to a stage what stands under it, however deep, and draws its neighbours.
TEST_F(GraphicsTest, WhatStandsUnderAStageIsLeftToIt) {
    for (const char* layout : {R"(<MeshRenderer with="Stage" mesh="Cube" tint="red" scale="3"/>)",
                               R"(<Object with="Stage"><MeshRenderer mesh="Cube" tint="red" scale="3"/></Object>)",
                               R"(<Object with="Stage"><Object><Object>
                                    <MeshRenderer mesh="Cube" tint="red" scale="3"/>
                                  </Object></Object></Object>)"}) {
        SceneObject& staged = Build(layout);
        SceneObject& beside = Build(R"(<MeshRenderer mesh="Cube" tint="blue" scale="3" offset="4 0 0"/>)");
        Shoot();
        EXPECT_EQ(Hue(0, 0), "") << layout;
        EXPECT_EQ(Hue(4, 0), "b") << layout;
        staged.Destroy();
        beside.Destroy();
    }
}

// A stage's models have smooth edges where the world has them: without, each pixel along a slanted edge is the
// model's or what lies below, and never a mix.
TEST_F(GraphicsTest, AStagesModelsHaveSmoothEdgesWhereTheWorldHasThem) {
    Build(R"(<Canvas>
      <Image color="#0000FF" size="1920"/>
      <Stage size="960"><MeshRenderer mesh="Cube" tint="red" scale="480" angles="0 0 20"/></Stage>
    </Canvas>)");
    const auto mixedPixels = [this] {
        int mixed = 0;
        for (int y = 0; y < picture.size.y; ++y)
            for (int x = 0; x < picture.size.x; ++x)
                if (const Color color = picture.At(x, y); color.r > 0.05f && color.b > 0.05f)
                    ++mixed;
        return mixed;
    };
    Shoot();
    EXPECT_EQ(Hue(0, 0), "r");
    EXPECT_GT(mixedPixels(), 100);
    Graphics::SetSmoothEdges(false);
    Shoot();
    EXPECT_EQ(Hue(0, 0), "r");
    EXPECT_EQ(mixedPixels(), 0);
}

// A stage that covers the screen shows only the part that its renderers may draw on, and that part follows them: a
// posed part that leaves the mesh's bounds, and a quad that moves away from where it was.
TEST_F(GraphicsTest, AStageShowsWhatItDrawsWhereverItGoes) {
    SceneObject& canvas = Build(R"(<Canvas>
      <Image color="#0000FF" size="1920"/>
      <Stage size="1920">
        <MeshRenderer mesh="Paddle" scale="96"><Object name="blade" angles="0 0 90"/></MeshRenderer>
        <MeshRenderer name="square" mesh="Quad" material="Unlit" tint="red" scale="192" offset="-384 -480 0"/>
      </Stage>
    </Canvas>)");
    Shoot();
    EXPECT_EQ(Hue(0, 3.5f), "g");
    EXPECT_EQ(Hue(3.5f, 0), "b");
    EXPECT_EQ(Hue(-4, -5), "r");
    EXPECT_EQ(Hue(4, -5), "b");

    canvas.Find("square")->SetLocalPosition({384, -480, 0});
    Shoot();
    EXPECT_EQ(Hue(-4, -5), "b");
    EXPECT_EQ(Hue(4, -5), "r");
    EXPECT_EQ(Hue(0, 3.5f), "g");
}

// A target that holds a part of a larger picture draws there until it is resized, to its own size as well, and a
// released one holds nothing and is no longer the bound one, until it is resized again.
TEST_F(GraphicsTest, ATargetHoldsAPartUntilItIsResizedAndNothingOnceReleased) {
    Offscreen::EnsureContext();
    RenderTarget target(RenderTarget::Kind::ColorAndDepth);
    using Viewport = std::array<GLint, 4>;
    const auto viewport = [&] {
        target.Bind();
        Viewport placed{};
        glGetIntegerv(GL_VIEWPORT, placed.data());
        return placed;
    };
    target.Resize({64, 32});
    target.HoldPartOf({256, 128}, {100, 50});
    EXPECT_EQ(viewport(), (Viewport{-100, -50, 256, 128}));
    for (const Base::Vec2Int& size : {Base::Vec2Int(64, 32), Base::Vec2Int(48, 40)}) {
        target.HoldPartOf({256, 128}, {100, 50});
        target.Resize(size);
        EXPECT_EQ(viewport(), (Viewport{0, 0, size.x, size.y})) << size.x << " x " << size.y;
    }

    target.HoldPartOf({256, 128}, {100, 50});
    target.Bind();
    target.Release();
    EXPECT_EQ(RenderTarget::Bound(), nullptr);
    EXPECT_EQ(target.Size(), Base::Vec2Int(0));
    EXPECT_THROW(target.Resolve(), Base::InvalidOperationError);
    target.Resize({16, 8});
    EXPECT_EQ(viewport(), (Viewport{0, 0, 16, 8}));
    EXPECT_EQ(target.Read().size, Base::Vec2Int(16, 8));
}

// A stage that stops drawing, in whichever way, lets its picture go, and shows the same pixels when it draws again.
TEST_F(GraphicsTest, AStageHoldsAPictureOnlyWhileItDraws) {
    SceneObject& canvas = Build(R"(<Canvas>
      <Image color="#0000FF" size="1920"/>
      <Object with="CanvasGroup" name="group">
        <Stage name="stage" size="960">
          <MeshRenderer name="cube" mesh="Cube" tint="red" scale="480" angles="0 0 20"/>
        </Stage>
      </Object>
    </Canvas>)");
    SceneObject& group = *canvas.Find("group");
    Stage& stage = *canvas.Find("group/stage")->Get<Stage>();
    MeshRenderer& cube = *canvas.Find("group/stage/cube")->Get<MeshRenderer>();
    struct Case {
        const char* stops;
        std::function<void(bool)> draw;
    };
    for (const auto& [stops, draw] : {
             Case{"its renderers draw nothing", [&](bool draws) { cube.SetEnabled(draws); }},
             Case{"it is disabled", [&](bool draws) { stage.SetEnabled(draws); }},
             Case{"its object goes inactive", [&](bool draws) { group.SetActive(draws); }},
             Case{"it is faded out", [&](bool draws) { group.Get<CanvasGroup>()->SetAlpha(draws ? 1 : 0); }},
         }) {
        Shoot();
        const Picture drawing = picture;
        EXPECT_EQ(Hue(0, 0), "r") << stops;
        EXPECT_NE(stage.PictureSize(), Base::Vec2Int(0)) << stops;
        draw(false);
        Shoot();
        RunFrames(2);
        EXPECT_EQ(Hue(0, 0), "b") << stops;
        EXPECT_EQ(stage.PictureSize(), Base::Vec2Int(0)) << stops;
        draw(true);
        Shoot();
        EXPECT_NE(stage.PictureSize(), Base::Vec2Int(0)) << stops;
        EXPECT_TRUE(picture.pixels == drawing.pixels) << stops;
    }
}

// A stage that covers the screen and draws on a little of it paints into a picture no larger than that part, which
// shows what the whole picture would, wherever on the stage the part lies and with smooth edges or without. The whole
// is taken once two quads in the bottom corners stretch the part drawn on over most of the stage, and kept.
TEST_F(GraphicsTest, AStagesSmallPictureShowsWhatTheWholeWould) {
    for (const bool areSmooth : {true, false}) {
        Graphics::SetSmoothEdges(areSmooth);
        for (const char* offset : {"-300 500 0", "0 200 0", "520 940 0"}) {
            SceneObject& canvas = Build(fmt::format(R"(<Canvas>
              <Image color="#0000FF" size="1920"/>
              <Stage name="stage" size="1080 1920">
                <MeshRenderer mesh="Cube" tint="red" scale="150" angles="10 20 30" offset="{}"/>
                <MeshRenderer name="left" mesh="Quad" material="Unlit" tint="green" scale="96" offset="-480 -900 0"/>
                <MeshRenderer name="right" mesh="Quad" material="Unlit" tint="green" scale="96" offset="480 -900 0"/>
              </Stage>
            </Canvas>)",
                                                    offset));
            const Stage& stage = *canvas.Find("stage")->Get<Stage>();
            const auto cornersShown = [&](bool areShown) {
                canvas.Find("stage/left")->Get<MeshRenderer>()->SetEnabled(areShown);
                canvas.Find("stage/right")->Get<MeshRenderer>()->SetEnabled(areShown);
                Shoot();
                return picture;
            };
            const std::string where = fmt::format("{} at {}", areSmooth ? "smooth" : "sharp", offset);
            const Picture part = cornersShown(false);
            EXPECT_LE(stage.PictureSize().x * stage.PictureSize().y * 4, kWidth * kHeight) << where;
            const Picture whole = cornersShown(true);
            EXPECT_EQ(stage.PictureSize(), Base::Vec2Int(kWidth, kHeight)) << where;
            // The quads in the corners take the bottom 15 % of the screen.
            int cubes = 0, differing = 0;
            for (int y = 0; y < kHeight * 85 / 100; ++y) {
                for (int x = 0; x < kWidth; ++x) {
                    cubes += part.At(x, y).r > 0.1f ? 1 : 0;
                    differing += part.At(x, y) == whole.At(x, y) ? 0 : 1;
                }
            }
            EXPECT_GT(cubes, 20) << where;
            EXPECT_EQ(differing, 0) << where;
            canvas.Destroy();
        }
    }
}

TEST_F(GraphicsTest, APortraitFacesTheViewerAndFillsItsImage) {
    Build(R"(<Canvas><Image sprite="Paddle" size="960"/></Canvas>)");
    Shoot();
    EXPECT_EQ(Hue(-4, 0), "g");
    EXPECT_EQ(Hue(4, 0), "b");
    EXPECT_EQ(Hue(4, 4), "");
}

TEST_F(GraphicsTest, TheShaderOfEveryMaterialCompiles) {
    Build("<Light/>");
    MeshRenderer& renderer =
        *Build(R"(<MeshRenderer mesh="Paddle"><Object name="blade"/></MeshRenderer>)").Get<MeshRenderer>();
    for (const std::filesystem::path& file : Assets::Files("data/materials", ".json")) {
        renderer.material = &Assets::Load<Material>(file.stem().string());
        EXPECT_NO_THROW(Shoot()) << file;
    }
}

}  // namespace
}  // namespace Engine
