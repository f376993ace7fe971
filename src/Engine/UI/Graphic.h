#pragma once

#include "Base/Event.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {

class UiMesh;
struct VisibleGraphic;

// Something that is drawn, and may be touched, in a rectangle under a canvas. This class itself draws nothing.
// A mesh is made anew whenever it is drawn, so there is nothing to mark dirty.
class Graphic : public Behaviour {
public:
    Color color = Base::kWhite;
    // Multiplies everything. For a control's pressed and disabled looks, which must leave `color` alone.
    Color stateTint = Base::kWhite;
    // Adds light instead of covering.
    bool additive = false;

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value);
    // Changes whenever some graphic starts or stops taking touches: the hit test keeps, with the structure of the
    // canvases, which parts of it hold no graphic that does.
    static uint64_t RaycastTargetsVersion();

    RectTransform& GetRectTransform() const;

    bool IsCulled() const;
    // Hears true when it has left the area of its masks, false when it is back. Only the graphics that are listened to
    // are measured in each frame, so this is the one way to listen.
    template <class Closure>
    void ListenToCulling(const Base::Object* owner, Closure closure) {
        onCullStateChanged.Add(owner, std::move(closure));
        WatchCulling();
    }
    // Done in each frame, after the layout.
    void AnnounceCulling();
    // Those that still have a listener for their culling, in the order in which the first was added.
    static std::vector<Ref<Graphic>> WatchedForCulling();

    // Adds its triangles. An override may call the inherited one and then change the vertices.
    virtual void FillMesh(UiMesh& /*mesh*/) {}

    // Says whether DrawDirectly is to be called, after the mesh and before whatever is drawn over this graphic.
    virtual bool DrawsDirectly() const { return false; }
    // The frame's target is bound and the scissor is set. Any state may be left changed.
    virtual void DrawDirectly(const VisibleGraphic& /*shown*/) {}

protected:
    void OnAttached() override;

private:
    void WatchCulling();

    Ref<RectTransform> rectTransform;
    Base::Event<bool> onCullStateChanged;
    bool raycastTarget = true;
    bool wasCulled = false;
    bool isWatchedForCulling = false;

    DESCRIBE(Graphic, Behaviour, color, RaycastTarget, SetRaycastTarget, additive, Alpha, SetAlpha)
};

}  // namespace Engine
