#include "Game/UI/Events/UITLEItemCollected.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Game/World/CameraBehaviour.h"
#include "Game/World/Collectibles/TLEItem.h"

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
    const auto* tleItem = dynamic_cast<const TLEItem*>(&item);
    if (!tleItem || !gameCamera)
        return;
    tleItemText->SetText("+" + std::to_string(tleItem->Worth()));
    // By way of the screen, since in a wide window the canvas is narrower than the camera's view.
    const Base::Vec2 onScreen = gameCamera->WorldToScreenPoint(tleItem->Center()->Position());
    Display(rootRectTransform->ToLocal(onScreen) + rootRectTransform->Size() * rootRectTransform->Pivot());
}

void UITLEItemCollected::Display(Base::Vec2 anchoredPosition) {
    rectTransform->SetAnchoredPosition(anchoredPosition);
    Display();
}

void UITLEItemCollected::Display() {
    animator->Play("Display");
}

}  // namespace Game
