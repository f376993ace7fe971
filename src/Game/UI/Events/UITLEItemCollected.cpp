/*
 * Listens for collected items while enabled and, for an event item, writes its worth on a label,
 * moves its own rectangle over the item and plays an animation.
 */
#include "Game/UI/Events/UITLEItemCollected.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Game/World/CameraBehaviour.h"
#include "Game/World/Collectibles/TLEItem.h"
#include "Hollowpine/UI/EnhancedUI.h"

namespace Game {

REGISTER(UITLEItemCollected)

void UITLEItemCollected::Init() {
    gameCamera = Engine::Scene::FindFirst<CameraBehaviour>()->GameCamera();
}

void UITLEItemCollected::OnEnable() {
    CollectibleItem::onCollectibleCollected.Add(this, &UITLEItemCollected::OnTLEItemCollected);
}

void UITLEItemCollected::OnDisable() {
    CollectibleItem::onCollectibleCollected.RemoveAll(this);
}

void UITLEItemCollected::OnTLEItemCollected(CollectibleItem& item) {
    // The event carries the base type, so the cast picks out the event items. Before Init has set
    // the camera, nothing is shown.
    const auto* tleItem = dynamic_cast<const TLEItem*>(&item);
    if (!tleItem || !gameCamera)
        return;
    tleItemText->SetText("+" + std::to_string(tleItem->Worth()));
    // The item's place in the world goes through the game camera into a position within the root
    // rectangle.
    Display(Hollowpine::EnhancedUI::WorldToAnchoredPosition(*gameCamera, tleItem->Center()->Position(),
                                                            *rootRectTransform));
}

void UITLEItemCollected::Display(Base::Vec2 anchoredPosition) {
    // Placed before the animation starts, so it does not begin where the last item was.
    rectTransform->SetAnchoredPosition(anchoredPosition);
    Display();
}

void UITLEItemCollected::Display() {
    animator->Play("Display");
}

}  // namespace Game
