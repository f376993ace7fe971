#include "Engine/UI/Stage.h"

#include "Engine/Input/Screen.h"
#include "Engine/Rendering/Bloom.h"
#include "Engine/Rendering/Painter.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiMesh.h"

namespace Engine {

REGISTER(Stage)

void Stage::FillMesh(UiMesh& mesh) {
    const RectTransform& rect = GetRectTransform();
    const Vec2 shown = rect.Size() * Vec2(Owner().WorldScale());
    if (!Gpu::HasContext() || shown.x < 1 || shown.y < 1)
        return;

    list.Begin(GetView());
    for (const Ref<Renderer>& renderer : Owner().GetAllInChildren<Renderer>()) {
        if (renderer->IsEnabled() && renderer->Owner().GetInParents<Stage>() == this)
            renderer->Submit(list);
    }
    list.Finish();
    if (list.Items().empty())
        return;

    const auto isSolid = [](const DrawList::Item& item) { return item.material->blend == Blend::Opaque; };
    RenderTarget& target = std::ranges::any_of(list.Items(), isSolid) ? solids : flats;
    target.Resize(glm::min(glm::round(rect.Size() * mesh.grid.rasterPerUnit), Screen::Size() * 2.0f));
    Painter::PaintAside(list, target);
    Texture* picture = &target.Resolve();
    if (const Ref<Bloom> bloom = Owner().Get<Bloom>(); bloom && bloom->IsEnabled()) {
        RenderTarget* before = RenderTarget::Bound();
        glowing.Resize(target.Size());
        bloom->Apply(*picture, glowing);
        picture = &glowing.Resolve();
        if (before)
            before->Bind();
    }
    mesh.AddRect(rect.GetRect(), {picture}, color, color);
}

View Stage::GetView() const {
    const Rect rect = GetRectTransform().GetRect();
    const Vec3 scale = Owner().WorldScale();
    const Vec2 size = rect.size * Vec2(scale);
    const float distance = size.y / 2 / std::tan(glm::radians(fieldOfView) / 2);
    const Vec3 position = Owner().TransformPoint({rect.Center(), 0}) - Owner().Forward() * distance;
    View view =
        View::Perspective(position, Owner().Rotation(), fieldOfView, size.x / size.y, distance / 10, distance * 4);
    view.unit = scale.y;
    return view;
}

}  // namespace Engine
