#include "Engine/Rendering/DrawList.h"

#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Sprite.h"

namespace Engine {

namespace {

using Item = DrawList::Item;

bool GoesBefore(const Item& a, const Item& b) {
    using Key = std::tuple<bool, int, bool, float, Blend, const Mesh*, const Material*, const Sprite*>;
    const auto key = [](const Item& item) {
        const bool isOpaque = item.blend == Blend::Opaque;
        // Where the order does not matter, like is put with like.
        if (isOpaque || item.inAnyOrder)
            return Key(!isOpaque, item.sortingOrder, true, 0, item.blend, item.mesh, item.material, item.sprite);
        return Key(true, item.sortingOrder, false, -item.distance, Blend::Transparent, nullptr, nullptr, nullptr);
    };
    return key(a) < key(b);
}

bool HasOwnLook(const Item& item) {
    return item.poseCount > 0 || item.blendShape != 0 ||
           (item.usesOwnProperties && item.renderer && !item.renderer->properties.Entries().empty());
}

bool CanJoin(const Item& a, const Item& b) {
    return a.mesh == b.mesh && a.material == b.material && a.sprite == b.sprite && a.castsShadows == b.castsShadows &&
           !HasOwnLook(a) && !HasOwnLook(b);
}

// A mesh whose look is all in its vertices and its instance, so that its triangles can move into another mesh.
bool IsMergeable(const Item& item) {
    return item.mayMerge && item.instanceCount == 1 && !HasOwnLook(item) && item.mesh->palette.empty() &&
           item.mesh->parts.empty() && item.mesh->grain == 0;
}

bool CanMerge(const Item& a, const Item& b) {
    return IsMergeable(a) && IsMergeable(b) && a.material == b.material && a.sprite == b.sprite && a.blend == b.blend &&
           a.castsShadows == b.castsShadows && a.sortingOrder == b.sortingOrder;
}

bool IsFactor(std::string_view name) {
    return name == "_Color" || name == "_Opacity" || name == "_Alpha";
}

// Every shader takes the three factors as one tint of the vertex, the instance and the material together: where
// the renderer sets nothing else and the material leaves them at 1, the renderer's go into its instances' colours,
// and it can share a draw with others of its mesh.
std::optional<Color> FoldedTint(const Item& item) {
    if (!item.renderer || item.renderer->properties.Entries().empty())
        return std::nullopt;
    for (const MaterialProperties::Entry& entry : item.renderer->properties.Entries()) {
        if (!IsFactor(entry.name) || item.material->properties.Find(entry.name))
            return std::nullopt;
    }
    const Vec4 color = item.Property("_Color");
    return Color{color.r, color.g, color.b, color.a * item.Property("_Opacity").x * item.Property("_Alpha").x};
}

}  // namespace

View View::Perspective(Vec3 position, Quat rotation, float fieldOfView, float aspect, float nearClip, float farClip) {
    const Mat4 worldToView = glm::translate(glm::mat4_cast(glm::inverse(rotation)), -position);
    return {glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip) * worldToView,
            position,
            rotation * Base::kRight,
            rotation * Base::kUp,
            rotation * Base::kForward,
            aspect};
}

Vec4 DrawList::Item::Property(std::string_view name) const {
    const std::optional<Vec4> own = renderer && usesOwnProperties ? renderer->properties.Find(name) : std::nullopt;
    return own ? *own : material->Property(name);
}

void DrawList::Begin(const View& newView) {
    view = newView;
    items.clear();
    instances.clear();
    poses.clear();
    mergedUsed = 0;
}

void DrawList::Add(const Renderer* renderer, const Draw& draw) {
    if (!draw.mesh || draw.mesh->TriangleCount() == 0 || draw.instances.empty())
        return;
    const Material& material = draw.material ? *draw.material : Material::Plain();
    const Vec3 center = draw.instances.front().matrix * Vec4(draw.mesh->Bounds().Center(), 1);
    Item item{.mesh = draw.mesh,
              .material = &material,
              .renderer = renderer,
              .sprite = draw.sprite ? draw.sprite : material.sprite.Get(),
              .firstInstance = instances.size(),
              .instanceCount = draw.instances.size(),
              .firstPose = poses.size(),
              .poseCount = draw.partPoses.size(),
              .blendShape = draw.blendShape,
              .blend = material.blend,
              .sortingOrder = renderer ? renderer->sortingOrder : 0,
              .distance = glm::dot(center - view.position, view.forward),
              .inAnyOrder = draw.inAnyOrder,
              .castsShadows = false,
              .mayMerge = draw.mayMerge,
              .usesOwnProperties = true,
              .isMerged = false};

    const float opacity = item.Property("_Color").a * item.Property("_Opacity").x * item.Property("_Alpha").x;
    if (opacity <= 0 || !std::isfinite(item.distance))
        return;
    if (item.blend == Blend::Opaque && opacity < 1)
        item.blend = Blend::Transparent;
    item.castsShadows = item.blend == Blend::Opaque && (!renderer || renderer->castsShadows);

    const std::optional<Color> tint = FoldedTint(item);
    item.usesOwnProperties = !tint;
    items.push_back(item);
    instances.insert(instances.end(), draw.instances.begin(), draw.instances.end());
    if (tint) {
        for (Instance& instance : std::span(instances).last(draw.instances.size()))
            instance.color = instance.color * *tint;
    }
    poses.insert(poses.end(), draw.partPoses.begin(), draw.partPoses.end());
}

Mesh& DrawList::NextMergedMesh() {
    if (mergedUsed == merged.size())
        merged.push_back(std::make_unique<Mesh>());
    Mesh& mesh = *merged[mergedUsed++];
    mesh.Clear();
    return mesh;
}

void DrawList::Finish() {
    std::ranges::stable_sort(items, GoesBefore);
    sortedInstances.clear();
    size_t kept = 0;
    for (Item item : items) {
        const std::span<const Instance> own = InstancesOf(item);
        if (kept > 0 && CanMerge(items[kept - 1], item)) {
            // Neighbours in the order of drawing: their triangles keep it within the one mesh.
            Item& into = items[kept - 1];
            Instance& placed = sortedInstances[into.firstInstance];
            if (!into.isMerged) {
                Mesh& mesh = NextMergedMesh();
                mesh.Append(*into.mesh, placed);
                into.mesh = &mesh;
                into.isMerged = true;
                placed = {};
            }
            into.mesh->Append(*item.mesh, own.front());
            continue;
        }
        item.firstInstance = sortedInstances.size();
        sortedInstances.insert(sortedInstances.end(), own.begin(), own.end());
        if (kept > 0 && CanJoin(items[kept - 1], item))
            items[kept - 1].instanceCount += item.instanceCount;
        else
            items[kept++] = item;
    }
    items.resize(kept);
    instances.swap(sortedInstances);
}

std::span<const Instance> DrawList::InstancesOf(const Item& item) const {
    return std::span(instances).subspan(item.firstInstance, item.instanceCount);
}

std::span<const Mat4> DrawList::PosesOf(const Item& item) const {
    return std::span(poses).subspan(item.firstPose, item.poseCount);
}

}  // namespace Engine
