/*
 * Writes the texts, icon, upgrade layout and dimming of a stat row into the UI objects it refers
 * to. SetValues can switch the upgrade layout on but not off: that happens when the row is
 * enabled, or by a separate call, so a row redrawn while enabled keeps it.
 */
#include "Game/UI/Pets/PetStatView.h"

#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"

namespace Game {

REGISTER(PetStatView)

void PetStatView::SetValues(std::string_view value, std::string_view description, bool canBeUpgrade) {
    _value->SetText(value);
    _description->SetText(description);
    if (canBeUpgrade)
        ActivateUpgradeLayout();
}

void PetStatView::SetIcon(Engine::Ref<Engine::Sprite> icon) {
    _icon->SetSprite(icon);
}

void PetStatView::ControlUpgradLayout(bool activate) {
    _levelUpBackground->Owner().SetActive(activate);
    _arrow->Owner().SetActive(activate);
}

void PetStatView::UpdateActivePanel(bool petIsInDeck) {
    // The value, the icon and the arrow are not dimmed.
    const float alpha = petIsInDeck ? 1 : _alphaValueWhenNotInDeck;
    _background->SetAlpha(alpha);
    _levelUpBackground->SetAlpha(alpha);
    _description->SetAlpha(alpha);
}

}  // namespace Game
