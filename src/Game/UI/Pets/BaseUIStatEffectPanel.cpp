/*
 * Shows one stat effect with its icon, text and value, and opens its detail in the shared
 * InfoPanel when the info button is clicked. The value is set apart from the effect, through
 * DisplayStatValue.
 */
#include "Game/UI/Pets/BaseUIStatEffectPanel.h"

#include "Base/Log.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/PowerUps/StatEffectAtlasSprites.h"
#include "Game/UI/Widgets/InfoButton.h"
#include "Game/UI/Widgets/InfoPanel.h"
#include "Game/World/Biomes/SpecialBiome.h"

template const Base::Type& Base::TypeOf<Game::BaseUIStatEffectPanel>();

namespace Game {

REGISTER(BaseUIStatEffectPanel)

void BaseUIStatEffectPanel::OnEnable() {
    InfoButton::onInfoButtonClicked.Add(this, &BaseUIStatEffectPanel::OnInfoButtonClicked);
}

void BaseUIStatEffectPanel::OnDisable() {
    InfoButton::onInfoButtonClicked.RemoveAll(this);
}

void BaseUIStatEffectPanel::SetStatEffect(Base::Ref<StatEffect> effect) {
    // A null effect is logged and leaves the panel showing what it had.
    if (!effect)
        return Base::Log::Error("A stat effect panel was given a null StatEffect.");
    statEffect = effect;
    iconImage->SetSprite(atlas->GetStatEffectIcon(effect));
    const auto biome = effect->GetBiome();
    // An effect tied to a biome gets the biome's name in brackets on a second line.
    info->SetText(biome ? effect->Info() + "<br>(" + biome->BiomeName() + ")" : effect->Info());
    infoButton->Owner().SetActive(!effect->Detail().empty());
}

void BaseUIStatEffectPanel::DisplayStatValue(std::string_view value) {
    valueInfo->SetText(value);
}

void BaseUIStatEffectPanel::OnInfoButtonClicked(const InfoButton& button) {
    // The event comes from any info button, so the address tells whether it was this panel's own.
    if (&button == infoButton.Get() && statEffect && !statEffect->Detail().empty())
        InfoPanel::Instance()->SetText(statEffect->Detail(), Engine::Label::Align::Center);
}

}  // namespace Game
