/*
 * Draws a particle system as quads in a UI mesh. Attaching adds the system if needed and sets its
 * isOnCanvas, which makes its IsEmpty true and so stops its own Submit from drawing it as well.
 * FillMesh then brings the particles into the object's space and takes their sides and colours
 * from the system's helpers.
 */
#include "Engine/Particles/UiParticles.h"

#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiMesh.h"

namespace Engine {
namespace {

// A few sizes serve every effect, so that the atlas does not fill with near copies.
float RasterSide(float pixels) {
    // Rounds up to a power of two from 16 to 256: 50 becomes 64, 10 becomes 16 and 300 becomes
    // 256.
    return std::exp2(std::ceil(std::log2(std::clamp(pixels, 16.0f, 256.0f))));
}

}  // namespace

REGISTER(UiParticles)

void UiParticles::OnAttached() {
    Graphic::OnAttached();
    SetRaycastTarget(false);
    GetRectTransform().SetIgnoreLayout(true);
    system = Owner().Ensure<ParticleSystem>();
    system->isOnCanvas = true;
}

void UiParticles::FillMesh(UiMesh& mesh) {
    // At scale 0 the matrix has no inverse, and the division for `scale` below would be by zero.
    if (system->particles.empty() || system->WorldPerUnit() == 0)
        return;
    additive = system->AddsLight();
    Sprite& sprite = system->CanvasSprite();
    const float side = RasterSide(system->startSize.max * mesh.grid.rasterPerUnit);
    const TextureRegion region = sprite.Region(sprite.Size() * (side / sprite.Size().y));

    const Mat4 toLocal = system->worldSpace ? glm::inverse(Owner().WorldMatrix()) : Mat4(1);
    // Undoes the WorldPerUnit that EmitAlong multiplied into the sizes of world-space particles.
    const float scale = system->worldSpace ? 1 / system->WorldPerUnit() : 1;
    for (const Particle& particle : system->particles) {
        const Vec2 center = toLocal * Vec4(particle.position, 1);
        const auto sides =
            system->SidesOf(particle, system->SizeOf(particle) * scale, toLocal * Vec4(particle.velocity, 0));
        const Color shade = system->ColorOf(particle) * color;
        // The mesh may already hold vertices, so the quad's indices count from its present end.
        const auto first = static_cast<uint32_t>(mesh.vertices.size());
        // Each corner serves twice: less a half it places the vertex around the centre, and as it
        // stands it picks the point in the texture region.
        for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            const Vec2 position = center + sides.right * (corner.x - 0.5f) + sides.up * (corner.y - 0.5f);
            mesh.AddVertex({position, region.uv.min + region.uv.size * corner, shade});
        }
        mesh.AddQuad(first, first + 1, first + 2, first + 3, region.texture);
    }
}

}  // namespace Engine
