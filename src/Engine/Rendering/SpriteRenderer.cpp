/*
 * Draws one quad for each renderer, posed by its object's world matrix or turned to the view, and
 * stretched by its size.
 */
#include "Engine/Rendering/SpriteRenderer.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

REGISTER(SpriteRenderer)

void SpriteRenderer::Submit(DrawList& list) {
    if (color.a <= 0)
        return;
    Mat4 pose = Owner().WorldMatrix();
    if (facesViewer) {
        const View& view = list.GetView();
        const Vec3 scale = Owner().WorldScale();
        // Only the object's position and scale are kept; the view's axes replace its rotation. The
        // third axis needs no scale, since the quad is flat.
        pose = {Vec4(view.right * scale.x, 0), Vec4(view.up * scale.y, 0), Vec4(view.forward, 0), pose[3]};
    }
    const Instance instance{glm::scale(pose, Vec3(size, 1)), color};
    list.Add(this, {.mesh = &Assets::Load<Mesh>("Quad"),
                    .material = material ? material.Get() : &Assets::Load<Material>("Unlit"),
                    .instances = {&instance, 1},
                    .sprite = sprite.Get()});
}

}  // namespace Engine
