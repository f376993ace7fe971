// A sprite that is rendered from a model: assets/art/**/NAME.portrait holds the fields below, as JSON.

#include "Base/Maths.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Rendering/Gpu/RenderTarget.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Painter.h"
#include "Engine/Rendering/Sprite.h"

namespace Engine {

class Portrait : public Asset {
public:
    std::vector<uint8_t> Render(Base::Vec2Int pixels) const {
        // A model looks along forward, as the viewer does, so half a turn brings it face to face
        // before the portrait's own turn is added.
        const Instance instance{glm::mat4_cast(Base::FromEuler({0, 180 + turn, 0}))};
        DrawList list;
        list.Begin(Frame(instance.matrix, static_cast<float>(pixels.x) / static_cast<float>(pixels.y)));
        list.Add(nullptr, {mesh.Get(), material.Get(), {&instance, 1}});
        list.Finish();

        RenderTarget target(RenderTarget::Kind::Multisampled);
        // Drawn at twice the size and halved after reading, which smooths the edges further than
        // multisampling alone.
        target.Resize(pixels * 2);
        Painter::PaintAside(list, target);
        return target.Read().Halved().pixels;
    }

    Ref<Mesh> mesh;
    OptionalRef<Material> material;
    float turn = 35;     // to the left, from facing the viewer
    float tilt = 22;     // how far from above it is seen
    float zoom = 0.94f;  // at 1 it touches the edges

private:
    // Without perspective, and close around the outline of the model.
    View Frame(const Mat4& modelToWorld, float aspect) const {
        const Quat rotation = Base::FromEuler({tilt, 0, 0});
        const Mat4 worldToView = glm::mat4_cast(glm::inverse(rotation));
        // Starts inside out, so that the first vertex sets both corners.
        Base::Bounds seen{Vec3(Base::kInfinity), Vec3(-Base::kInfinity)};
        for (const Mesh::Vertex& vertex : mesh->Vertices())
            seen.Encapsulate(Vec3(worldToView * modelToWorld * Vec4(vertex.position, 1)));

        const Vec3 size = seen.Size();
        // The tighter side decides: an outline 2 wide and 1 high at aspect 1 and zoom 0.94 gives 2
        // / 1.88 = 1.064, a little more than the 1 it needs.
        const float halfHeight = std::max(size.x / aspect, size.y) / (2 * zoom);
        // The spare depth keeps the model between -0.5 and 0.5 in clip depth, clear of the near
        // and far planes.
        const Vec3 reach(halfHeight * aspect, halfHeight, size.z + halfHeight);
        // The centre is in view space, so the rotation takes it back to the world. The distance
        // does not change the size of the picture, as the matrix below does not use this position.
        const Vec3 position = rotation * (seen.Center() - Base::kForward * reach.z * 4.0f);
        // Read from the right: turn into view space, move the outline's centre to the origin, then
        // scale the reach to 1.
        const Mat4 worldToClip = glm::translate(glm::scale(Mat4(1), 1.0f / reach), -seen.Center()) * worldToView;
        return {worldToClip, position, rotation * Base::kRight, rotation * Base::kUp, rotation * Base::kForward,
                aspect};
    }

    DESCRIBE(Portrait, Asset, mesh, material, turn, tilt, zoom)
};

REGISTER(Portrait)

namespace {

std::unique_ptr<Sprite> LoadPortrait(const std::filesystem::path& file) {
    constexpr Vec2 kNaturalSize{256};
    // Shared with the lambda below, which outlives this function and renders anew for each size it
    // is asked for.
    const auto portrait = std::make_shared<Portrait>();
    Assets::ReadFields(*portrait, file);
    return std::make_unique<Sprite>(kNaturalSize,
                                    [portrait](Base::Vec2Int pixels) { return portrait->Render(pixels); });
}

}  // namespace

REGISTER_ASSET(Sprite, "art", ".portrait", LoadPortrait)

}  // namespace Engine
