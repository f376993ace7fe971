#include "Engine/Rendering/Painter.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Rendering/Gpu/RenderTarget.h"
#include "Engine/Rendering/Gpu/Shader.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Runtime.h"
#include "Engine/Time.h"

namespace Engine::Painter {

namespace {

using Item = DrawList::Item;

constexpr int kShadowUnit = 1;
constexpr float kSpritePixels = 128;
// Keeps the clock precise as a float, however long the game runs.
constexpr double kClockPeriod = 3600;
// Fewer parts cost less to hand over, more of them let the filling begin sooner: measured on the late game's world.
constexpr size_t kTrianglesAHandOver = 3000;

std::unique_ptr<Texture> openSky;

void ForgetOpenSky() {
    openSky.reset();
}
AT_STARTUP(Runtime::onShutdown.Add(&ForgetOpenSky));

void SetPalette(Program& program, const Item& item) {
    std::array<Vec4, Mesh::kMaxColors> colors{Vec4(1, 1, 1, 0)};
    std::ranges::transform(item.mesh->palette, colors.begin(), [&](const Mesh::PaletteEntry& entry) {
        const auto replacement = item.material->palette.find(entry.name);
        const Color color = replacement == item.material->palette.end() ? entry.color : replacement->second;
        return Vec4(color.r, color.g, color.b, entry.glow);
    });
    program.Set("uPalette", std::span<const Vec4>(colors));
    program.Set("uGrain", item.mesh->grain);
}

void SetView(Program& program, const View& view, const Lighting& lighting) {
    program.Set("uViewPosition", view.position);
    program.Set("uViewForward", view.forward);
    program.Set("uAspect", view.aspect);
    program.Set("uTime", static_cast<float>(std::fmod(Time::Elapsed(), kClockPeriod)));
    program.Set("uTowardsLight", lighting.towardsLight);
    program.Set("uLightColor", lighting.color);
    program.Set("uWorldToShadow", lighting.worldToShadow);
    program.Set("uShadowMap", float{kShadowUnit});
}

void SetState(const Item& item) {
    const Material& material = *item.material;
    // A solid that is fading still hides its own far side.
    const Gpu::Depth depth = material.blend == Blend::Opaque ? Gpu::Depth::TestAndWrite : Gpu::Depth::Test;
    Gpu::SetDepth(material.depthTest ? depth : Gpu::Depth::Off);
    Gpu::SetBlend(item.blend);
    Gpu::SetBackFaceCulling(!material.doubleSided);
}

void DrawMesh(Program& program, const DrawList& list, const Item& item, const Mat4& worldToClip) {
    program.Set("uWorldToClip", worldToClip);
    program.Set("uPartPoses", list.PosesOf(item));
    program.Set("uBlendShape", item.blendShape);
    item.mesh->Draw(list.InstancesOf(item));
}

// Returns its place in the texture.
Rect BindSprite(Sprite& sprite) {
    const TextureRegion region =
        sprite.Region(sprite.Size() * (kSpritePixels / std::max(sprite.Size().x, sprite.Size().y)));
    region.texture->Bind();
    return region.uv;
}

void PaintItem(const DrawList& list, const Item& item, const Lighting& lighting) {
    const Rect uv = item.sprite ? BindSprite(*item.sprite) : Rect{{0, 0}, {1, 1}};
    if (lighting.shadowMap)
        lighting.shadowMap->Bind(kShadowUnit);

    const std::string defines = fmt::format("{} {} {} {}", item.material->defines, item.poseCount > 0 ? "POSED" : "",
                                            item.sprite ? "TEXTURED" : "", lighting.shadowMap ? "SHADOWS" : "");
    Shader& shader = item.material->shader ? *item.material->shader : Assets::Load<Shader>("Lit");
    Program& program = shader.Use(defines);
    program.FillProperties([&](std::string_view name) { return item.Property(name); });
    program.Set("uSpriteRect", Vec4(uv.min, uv.size));
    SetPalette(program, item);
    SetView(program, list.GetView(), lighting);
    SetState(item);
    DrawMesh(program, list, item, list.GetView().worldToClip);
}

}  // namespace

Lighting Lighting::Studio(const View& view) {
    // The studio casts no shadows, yet is given a map that covers nothing, every point being sent far outside it: so
    // models are drawn with the programs of the world's shadowed light, to the pixels that they would have without a
    // map. The renderer keeps a megabyte or so for each program for as long as it lives, and portraits would otherwise
    // have programs of their own.
    if (!openSky)
        openSky = std::make_unique<Texture>(Base::Vec2Int(1), Texture::Options{.format = Texture::Format::Depth});
    constexpr float kFarOutside = 8;
    constexpr float kShrink = 1e-6f;
    return {.towardsLight = glm::normalize(view.up * 0.6f - view.right * 0.45f - view.forward * 0.66f),
            .shadowMap = openSky.get(),
            .worldToShadow = glm::scale(glm::translate(Mat4(1), Vec3(kFarOutside)), Vec3(kShrink))};
}

void Paint(const DrawList& list, const Lighting& lighting, bool handsOverSolids) {
    std::optional<Gpu::HandOver> handOver;
    if (handsOverSolids)
        handOver.emplace(kTrianglesAHandOver);
    bool isSolid = true;
    for (const Item& item : list.Items()) {
        // Solids come first. A software renderer fills in what it is handed while the game's thread prepares the
        // draws after it, which wait for nothing of theirs: the solids go in a few parts, then the blended draws.
        const bool isBlended = item.blend != Blend::Opaque;
        if (handOver && isSolid)
            handOver->Before(item.mesh->TriangleCount() * item.instanceCount, isBlended);
        isSolid = isSolid && !isBlended;
        PaintItem(list, item, lighting);
    }
    Gpu::SetDepth(Gpu::Depth::Off);
    Gpu::SetBackFaceCulling(false);
}

void PaintAside(const DrawList& list, RenderTarget& target, std::optional<Rect> pixels) {
    RenderTarget* before = RenderTarget::Bound();
    Gpu::SetScissor(pixels);
    target.Bind();
    Gpu::Clear(Base::kClear);
    Paint(list, Lighting::Studio(list.GetView()));
    Gpu::SetScissor({});
    if (before)
        before->Bind();
}

void PaintShadowCasters(const DrawList& list, const Mat4& worldToShadow) {
    Gpu::SetDepth(Gpu::Depth::TestAndWrite);
    Gpu::SetBlend(Blend::Opaque);
    Gpu::SetBackFaceCulling(true);
    Shader& shader = Assets::Load<Shader>("ShadowCaster");
    for (const Item& item : list.Items()) {
        if (item.castsShadows)
            DrawMesh(shader.Use(item.poseCount > 0 ? "POSED" : ""), list, item, worldToShadow);
    }
}

void CoverTarget() {
    const Instance instance;
    Assets::Load<Mesh>("Quad").Draw({&instance, 1});
}

}  // namespace Engine::Painter
