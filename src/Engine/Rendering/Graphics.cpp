#include "Engine/Rendering/Graphics.h"

#include "Base/Maths.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Rendering/Bloom.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Gpu/Shader.h"
#include "Engine/Rendering/GuiRenderer.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/Painter.h"
#include "Engine/Rendering/RenderTexture.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Sky.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Time.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Stage.h"

namespace Engine {

REGISTER(Light)

namespace Graphics {

namespace {

constexpr Color kBackdrop{0.078f, 0.071f, 0.169f, 1};
constexpr int kShadowMapSize = 512;
constexpr float kMinRenderScale = 0.25f;
constexpr float kDeepestDimming = 0.7f;
// A renderer on the processor fills every pixel of the world itself, some twenty times over in a late game: in a
// window larger than this it draws the world at this many pixels, stretched to the window. The UI stays sharp.
constexpr float kMostSoftwareWorldPixels = 720 * 1280;
// With one drawing thread, which shares its processor with the game's, the world's pixels and the UI's are all filled
// in one after the other: at 1080 x 1920 a smaller world is what reaches 15 frames a second. A window up to the
// screenshot sheet's largest draws its world at its own size; a larger one, whose world is stretched anyway, at no
// more pixels than 540 x 960, for the stretch costs the same whatever the world's size. The window's size decides
// which, not the world's, so that a lower render scale never draws more pixels than a higher one.
constexpr float kMostOneThreadWindowPixels = 540 * 1200;
constexpr float kMostOneThreadWorldPixels = 540 * 960;

struct State {
    float renderScale = 1;
    float brightness = 1;
    DrawList list;
    bool hasSmoothEdges = true;
    bool isSavingPower = false;
    std::unique_ptr<RenderTarget> smoothWorld;  // while the edges are smooth
    RenderTarget plainWorld{RenderTarget::Kind::ColorAndDepth};
    RenderTarget shadowMap{RenderTarget::Kind::DepthOnly};
    std::vector<const SceneObject*> stageHolders;  // Collect's, kept for its room
    Base::Vec2Int coveredTarget{0};                // the size of target that the overlay's cover was told for
    OverlayCover overlayCover;
};

std::unique_ptr<State> state = std::make_unique<State>();

void Reset() {
    state = std::make_unique<State>();
}
AT_STARTUP(Runtime::onShutdown.Add(&Reset));

template <class T>
std::vector<Ref<T>> FindEnabled() {
    std::vector<Ref<T>> found = Scene::FindAll<T>();
    std::erase_if(found, [](const Ref<T>& component) { return !component->IsEnabled(); });
    return found;
}

// Whether the object or one above it holds a stage, given the few objects that do.
bool IsOnStage(const SceneObject& object, std::span<const SceneObject* const> holders) {
    if (std::ranges::find(holders, &object) != holders.end())
        return true;
    for (Ref<SceneObject> above = object.Parent(); above; above = above->Parent()) {
        if (std::ranges::find(holders, above.Get()) != holders.end())
            return true;
    }
    return false;
}

void Collect(const Camera& camera, DrawList& list) {
    list.Begin(camera.GetView());
    // Those under a stage are drawn by it. A renderer found here stands on an active object, and so does a stage above
    // it: the stages of the scene's index are all there are to look for.
    std::vector<const SceneObject*>& holders = state->stageHolders;
    holders.clear();
    Scene::ForEach<Stage>([&](const Stage& stage) {
        // As SceneObject::Get sees them.
        if (!stage.IsDestroyed() || stage.Owner().IsDestroyed())
            holders.push_back(&stage.Owner());
    });
    // Most renderers are particle systems, empty at any moment: asking first spares the walk up from each of them.
    for (const Ref<Renderer>& renderer : FindEnabled<Renderer>()) {
        if (camera.Sees(renderer->Owner().Layer()) && !renderer->IsEmpty() && !IsOnStage(renderer->Owner(), holders))
            renderer->Submit(list);
    }
    list.Finish();
}

// Also draws the shadow map, if there is to be one.
Painter::Lighting PrepareLighting(const DrawList& list) {
    const std::vector<Ref<Light>> lights = FindEnabled<Light>();
    if (lights.empty())
        return Painter::Lighting::Studio(list.GetView());

    const Light& sun = *lights.front();
    Painter::Lighting lighting{-sun.Owner().Forward(), sun.color};
    if (sun.shadows == Light::Shadows::None)
        return lighting;

    const Mat4 turn = glm::mat4_cast(glm::inverse(sun.Owner().Rotation()));
    lighting.worldToShadow = glm::translate(glm::scale(turn, Vec3(1 / sun.shadowRadius)), -sun.Owner().Position());
    state->shadowMap.Resize(Base::Vec2Int(kShadowMapSize));
    state->shadowMap.Bind();
    Gpu::ClearDepth();
    Painter::PaintShadowCasters(list, lighting.worldToShadow);
    // A software renderer's first draw that reads the map would wait for it, and for the clear of the world's target
    // that was told since: waited for here, the map is filled in alone, and the clear with the world's draws.
    if (Gpu::IsSoftware())
        Gpu::Finish();
    lighting.shadowMap = &state->shadowMap.Resolve();
    return lighting;
}

// A sky is drawn after the solids, into every pixel they leave: the colours it covers need no clearing, which on a
// software renderer is a pass over every sample of the target.
bool HasSky(const DrawList& list) {
    return std::ranges::any_of(list.Items(),
                               [](const DrawList::Item& item) { return dynamic_cast<const Sky*>(item.renderer); });
}

void DrawCameras(std::vector<Ref<Camera>> cameras, RenderTarget& target) {
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
    for (const Ref<Camera>& camera : cameras) {
        Collect(*camera, state->list);
        const Painter::Lighting lighting = PrepareLighting(state->list);
        target.Bind();
        if (camera == cameras.front() && !HasSky(state->list))
            Gpu::Clear(kBackdrop);
        else
            Gpu::ClearDepth();
        Painter::Paint(state->list, lighting, true);
    }
}

// Those of the cameras that draw into a texture.
std::vector<Ref<Camera>> Targeting(const RenderTexture* texture) {
    std::vector<Ref<Camera>> cameras = FindEnabled<Camera>();
    std::erase_if(cameras, [&](const Ref<Camera>& camera) { return camera->TargetTexture().get() != texture; });
    return cameras;
}

void DrawIntoTextures() {
    std::vector<RenderTexture*> textures;
    for (const Ref<Camera>& camera : FindEnabled<Camera>()) {
        if (RenderTexture* texture = camera->TargetTexture().get();
            texture && std::ranges::find(textures, texture) == textures.end())
            textures.push_back(texture);
    }
    for (RenderTexture* texture : textures)
        texture->Draw();
}

// The part of the target that the world shows in, if the overlay covers some of it in this frame.
std::optional<Rect> ShownPart(Base::Vec2Int target) {
    const OverlayCover& cover = state->overlayCover;
    if (state->coveredTarget != target || cover == OverlayCover{})
        return std::nullopt;
    const int rows = std::max(target.y - cover.bottomRows - cover.topRows, 0);
    return Rect{{0, cover.bottomRows}, Vec2(target.x, rows)};
}

void DrawWorld(RenderTarget& target) {
    const std::vector<Ref<Camera>> cameras = Targeting(nullptr);
    if (cameras.empty()) {
        target.Bind();
        Gpu::Clear(kBackdrop);
        onPrepareOverlay.Raise();
        return;
    }
    // The multisampled target is the largest thing drawn into: it is let go as soon as it is not wanted.
    const bool isSmooth = HasSmoothEdges();
    if (!isSmooth)
        state->smoothWorld.reset();
    else if (!state->smoothWorld)
        state->smoothWorld = std::make_unique<RenderTarget>(RenderTarget::Kind::Multisampled);
    RenderTarget& world = isSmooth ? *state->smoothWorld : state->plainWorld;
    world.Resize(WorldSize(target.Size(), state->renderScale, CurrentFilling()));
    DrawCameras(cameras, world);
    // A software renderer begins to fill in a target's pixels when it is told to, or when another target is bound.
    // Told now, it fills in the world while the overlay gathers; else the glow's first pass would wait for the world's
    // pixels with nothing else to do.
    Gpu::Flush();
    state->overlayCover = {};
    onPrepareOverlay.Raise();
    const std::optional<Rect> shown = ShownPart(target.Size());
    std::vector<Ref<Bloom>> blooms = FindEnabled<Bloom>();
    // Those of stages glow only there.
    std::erase_if(blooms, [](const Ref<Bloom>& bloom) { return !bloom->Owner().Get<Camera>(); });
    if (shown && shown->size.y == 0)
        target.Bind();
    else if (!blooms.empty())
        blooms.front()->Apply(world, target, shown);
    else
        world.CopyTo(target, shown);
    // Filled in while the overlay's draws are prepared.
    Gpu::Flush();
}

void Dim() {
    if (state->brightness == 1)
        return;
    Gpu::SetScissor({});
    Gpu::SetBlend(Blend::Transparent);
    Assets::Load<Shader>("Dim").Use().Set("uDarkness", (1 - state->brightness) * kDeepestDimming);
    Painter::CoverTarget();
}

}  // namespace

void DrawFrame(RenderTarget& target) {
    Gpu::SetScissor({});
    onBeforeFrame.Raise();
    DrawIntoTextures();
    DrawWorld(target);
    Gpu::SetDepth(Gpu::Depth::Off);
    Gpu::SetBackFaceCulling(false);
    onDrawOverlay.Raise();
    Dim();
    // Developer tools stay bright over a dimmed game.
    GuiRenderer::Draw();
    // Programs are linked as they are first drawn, most in the first frames: those of one frame share the compiler.
    Gpu::ReleaseCompiler();
}

}  // namespace Graphics

void RenderTexture::Draw() {
    const std::vector<Ref<Camera>> cameras = Graphics::Targeting(this);
    drawnInFrame = Time::FrameCount();
    if (cameras.empty())
        return;
    RenderTarget* before = RenderTarget::Bound();
    Graphics::DrawCameras(cameras, target);
    if (before)
        before->Bind();
}

namespace Graphics {

Filling CurrentFilling() {
    return !Gpu::IsSoftware() ? Filling::Gpu : (Gpu::DrawsAlongside() ? Filling::Threads : Filling::OneThread);
}

Base::Vec2Int WorldSize(Base::Vec2Int target, float renderScale, Filling filling) {
    const Vec2 window(target);
    Vec2 size = window * renderScale;
    const float windowPixels = window.x * window.y;
    float most = kMostSoftwareWorldPixels;
    if (filling == Filling::OneThread)
        most = windowPixels > kMostOneThreadWindowPixels ? kMostOneThreadWorldPixels : kMostOneThreadWindowPixels;
    if (const float pixels = size.x * size.y; filling != Filling::Gpu && pixels > most)
        size *= std::sqrt(most / pixels);
    return glm::round(size);
}

void SetOverlayCover(Base::Vec2Int target, OverlayCover cover) {
    state->coveredTarget = target;
    state->overlayCover = cover;
}

float RenderScale() {
    return state->renderScale;
}

void SetRenderScale(float scale) {
    state->renderScale = Base::Clamp(scale, kMinRenderScale, 1);
}

void SetSmoothEdges(bool areSmooth) {
    state->hasSmoothEdges = areSmooth;
}

bool HasSmoothEdges() {
    return state->hasSmoothEdges && !state->isSavingPower;
}

void SetSavingPower(bool isSaving) {
    state->isSavingPower = isSaving;
}

float Brightness() {
    return state->brightness;
}

void SetBrightness(float brightness) {
    state->brightness = Base::Clamp01(brightness);
}

}  // namespace Graphics
}  // namespace Engine
