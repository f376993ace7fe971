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

// How far back a draw that may merge looks for one to merge with, past draws that it does not overlap.
constexpr size_t kMergeLookBack = 16;
// Beyond this many instances a draw is taken to cover the whole screen, rather than measured.
constexpr size_t kMostInstancesMeasured = 64;

// Where on the screen a draw may touch, in clip space; the whole of it when that cannot be told.
struct Area {
    Vec2 min{std::numeric_limits<float>::lowest()};
    Vec2 max{std::numeric_limits<float>::max()};

    static Area Of(const Item& item, std::span<const Instance> instances, const Mat4& worldToClip) {
        // Posed parts and a blend shape move vertices beyond the mesh's bounds.
        if (instances.size() > kMostInstancesMeasured || item.poseCount > 0 || item.blendShape != 0 || item.isOnScreen)
            return {};
        const Mesh& mesh = *item.mesh;
        Area area{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        const Base::Bounds& bounds = mesh.Bounds();
        for (const Instance& instance : instances) {
            const Mat4 toClip = worldToClip * instance.matrix;
            for (int corner = 0; corner < 8; ++corner) {
                const Vec3 point((corner & 1) != 0 ? bounds.max.x : bounds.min.x,
                                 (corner & 2) != 0 ? bounds.max.y : bounds.min.y,
                                 (corner & 4) != 0 ? bounds.max.z : bounds.min.z);
                const Vec4 clip = toClip * Vec4(point, 1);
                // Behind the eye, or on its plane, a point has no place on the screen that bounds it.
                if (clip.w <= 1e-4f)
                    return {};
                area.min = glm::min(area.min, Vec2(clip) / clip.w);
                area.max = glm::max(area.max, Vec2(clip) / clip.w);
            }
        }
        return area;
    }

    bool Overlaps(const Area& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
    void Add(const Area& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
};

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
    clipArea = {};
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
              .isMerged = false,
              .isOnScreen = draw.isOnScreen};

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

// A draw may merge with an earlier one as long as it overlaps none of the draws between them on the screen: what
// it covers comes out the same, drawn before them or after.
void DrawList::Finish() {
    std::ranges::stable_sort(items, GoesBefore);
    sortedInstances.clear();
    std::vector<Area> areas;  // of the kept draws
    areas.reserve(items.size());
    size_t kept = 0;
    const auto mergeTarget = [&](const Item& item, const Area& area) -> std::optional<size_t> {
        for (size_t place = kept; place-- > 0 && kept - place <= kMergeLookBack;) {
            if (CanMerge(items[place], item))
                return place;
            if (areas[place].Overlaps(area))
                return std::nullopt;
        }
        return std::nullopt;
    };
    Area all{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (Item item : items) {
        const std::span<const Instance> own = InstancesOf(item);
        const Area area = Area::Of(item, own, view.worldToClip);
        all.Add(area);
        if (const std::optional<size_t> target = mergeTarget(item, area)) {
            // Their triangles keep the order of drawing within the one mesh.
            Item& into = items[*target];
            areas[*target].Add(area);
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
        if (kept > 0 && CanJoin(items[kept - 1], item)) {
            items[kept - 1].instanceCount += item.instanceCount;
            areas[kept - 1].Add(area);
        } else {
            items[kept++] = item;
            areas.push_back(area);
        }
    }
    items.resize(kept);
    instances.swap(sortedInstances);
    clipArea = items.empty()
                   ? Rect{}
                   : Rect::FromCorners(glm::clamp(all.min, Vec2(-1), Vec2(1)), glm::clamp(all.max, Vec2(-1), Vec2(1)));
}

std::span<const Instance> DrawList::InstancesOf(const Item& item) const {
    return std::span(instances).subspan(item.firstInstance, item.instanceCount);
}

std::span<const Mat4> DrawList::PosesOf(const Item& item) const {
    return std::span(poses).subspan(item.firstPose, item.poseCount);
}

}  // namespace Engine
