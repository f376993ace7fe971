/*
 * Hands the living particles to the renderer as one batch of instances, and works out the colour,
 * size, quad sides and assets they are drawn with. Submit takes a particle through SizeOf, SidesOf
 * and ColorOf into a pose and a colour, then adds the batch with its mesh, material and sprite.
 * UiParticles uses the same three helpers for its quads, so a change to them shows in the world
 * and on a canvas alike.
 */
#include "Engine/Particles/ParticleSystem.h"

#include "Base/Maths.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {
namespace {

struct LookAssets {
    std::string_view material;
    std::string_view sprite;
    bool addsLight;
};

// In the order of Look.
constexpr LookAssets kLooks[] = {
    {"Dot", "particle_dot", false},  {"Glow", "particle_glow", true},    {"Sparkle", "particle_sparkle", true},
    {"Ring", "particle_ring", true}, {"Smoke", "particle_smoke", false}, {"Unlit", "particle_square", false},
};

const LookAssets& AssetsOf(ParticleSystem::Look look) {
    return kLooks[static_cast<size_t>(look)];
}

}  // namespace

void ParticleSystem::Submit(DrawList& list) {
    if (IsEmpty())
        return;
    const View& view = list.GetView();
    // World-space particles already hold world positions and sizes, so they must not be
    // transformed or scaled again.
    const Mat4 toWorld = worldSpace ? Mat4(1) : Owner().WorldMatrix();
    const float scale = worldSpace ? 1 : WorldPerUnit();
    const auto facingView = [&](Vec2 side) { return Vec4(view.right * side.x + view.up * side.y, 0); };

    // Static to keep its capacity between calls. The systems share it, so its contents last only
    // until the next Submit.
    static std::vector<Instance> instances;
    instances.clear();
    for (const Particle& particle : particles) {
        const float size = SizeOf(particle);
        Mat4 pose;
        if (mesh) {
            // toWorld already carries the object's scale here. The flat branch builds its axes
            // from the view, which has none, and so multiplies by `scale` itself.
            pose = glm::scale(glm::translate(toWorld, particle.position), Vec3(size)) *
                   glm::mat4_cast(Base::FromEuler(particle.rotation));
        } else {
            // The 0 in w keeps the object's translation out of the velocity.
            const Vec3 velocity = toWorld * Vec4(particle.velocity, 0);
            const Sides sides =
                SidesOf(particle, size * scale, {glm::dot(velocity, view.right), glm::dot(velocity, view.up)});
            pose = {facingView(sides.right), facingView(sides.up), Vec4(view.forward, 0),
                    toWorld * Vec4(particle.position, 1)};
        }
        instances.push_back({pose, ColorOf(particle)});
    }
    list.Add(this, {.mesh = mesh ? mesh.Get() : &Assets::Load<Mesh>("Quad"),
                    .material = &WorldMaterial(),
                    .instances = instances,
                    .sprite = sprite.Get(),
                    .inAnyOrder = true});
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    return particle.color * colorOverLife.Evaluate(particle.age / particle.lifetime);
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    return particle.size * (sizeOverLife.IsEmpty() ? 1 : sizeOverLife.Evaluate(particle.age / particle.lifetime));
}

// With stretch 0.1 and a seen velocity of (3, 4), the streak is 0.5 and up is (0.6, 0.8). A
// particle of size 1 is then 1.5 long and still 1 wide.
ParticleSystem::Sides ParticleSystem::SidesOf(const Particle& particle, float size, Vec2 seenVelocity) const {
    const float streak = stretch * glm::length(seenVelocity);
    const float angle = particle.rotation.z * Base::kDegToRad;
    // A streak replaces the particle's own angle. Testing it first also keeps a zero velocity out
    // of normalize.
    const Vec2 up = streak > 0 ? glm::normalize(seenVelocity) : Vec2(-std::sin(angle), std::cos(angle));
    const float aspect = sprite ? sprite->Size().x / sprite->Size().y : 1;
    return {Vec2(up.y, -up.x) * size * aspect, up * (size + streak)};
}

const Material& ParticleSystem::WorldMaterial() const {
    if (material)
        return *material;
    if (mesh)
        return Assets::Load<Material>("Lit");
    return Assets::Load<Material>(sprite ? "Unlit" : AssetsOf(look).material);
}

Sprite& ParticleSystem::CanvasSprite() const {
    return sprite ? *sprite : Assets::Load<Sprite>(AssetsOf(look).sprite);
}

bool ParticleSystem::AddsLight() const {
    // A sprite without a material is drawn with "Unlit", so the look's own blending no longer
    // counts.
    return material ? material->blend == Blend::Additive : !sprite && AssetsOf(look).addsLight;
}

}  // namespace Engine
