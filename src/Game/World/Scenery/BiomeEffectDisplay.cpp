/*
 * Shows the panel that belongs to the current special biome and fills in the texts of all four.
 * Each biome that is set goes through its place among the special biomes to SetPanel, which hides
 * the display for a negative place. The texts are independent of this: Init writes them once and
 * has them rewritten on localization events, whichever panel is showing.
 */
#include "Game/World/Scenery/BiomeEffectDisplay.h"

#include "Base/Text.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/World/Biomes/BiomesList.h"
#include "Game/World/WorldManager.h"

namespace Game {

REGISTER(BiomeEffectDisplay)

namespace {

// The IDs run on from 9 to 12, in the order of the four labels. They are not the panel indices,
// which count from 0.
enum SpecialBiomeID { kGoldBiome = 9, kEggsBiome, kWarpBiome, kShardsBiome };

std::string Description(SpecialBiomeID biomeID) {
    return BiomesList::Instance()->GetSpecialBiomeByID(biomeID)->SpecialEffectDescription();
}

}  // namespace

void BiomeEffectDisplay::Init() {
    eventSystem.Listen({this, &BiomeEffectDisplay::RefreshTexts});
    RefreshTexts();
}

void BiomeEffectDisplay::OnEnable() {
    WorldManager::onBiomeSet.Add(this, &BiomeEffectDisplay::OnBiomeSet);
}

void BiomeEffectDisplay::OnDisable() {
    WorldManager::onBiomeSet.Remove(this, &BiomeEffectDisplay::OnBiomeSet);
}

void BiomeEffectDisplay::OnBiomeSet(Biome& biome, bool /*load*/) {
    SetPanel(BiomesList::Instance()->SpecialBiomeIndex(&biome));
}

void BiomeEffectDisplay::SetPanel(int index) {
    // Stores the new index and compares the old one in one step. As shownPanel starts at -2, a
    // first call with -1 still gets through and hides the display.
    if (std::exchange(shownPanel, index) == index)
        return;
    canvasGroup->alpha = index < 0 ? 0 : 1;
    if (index < 0)
        return;
    for (int panel = 0; panel < std::ssize(panels); ++panel)
        panels[panel]->SetActive(panel == index);
    // Comes after the switch, since the active panel decides what there is to lay out.
    Engine::Layout::RebuildNow(Engine::RectOf(*this));
}

void BiomeEffectDisplay::RefreshTexts() {
    const GameParametersData& parameters = *DesignData().GetGameParametersData();
    const std::string multiplier = std::to_string(parameters.treasureRealmGoldMultiplier);
    const std::string leap = std::to_string(parameters.warpZoneSkipCount);
    // The numbers come from the design data, so the translated text holds only a placeholder for
    // them.
    biomeEffect01Text->SetText(Base::Replace(Description(kGoldBiome), "%multiplier%", multiplier));
    biomeEffect02Text->SetText(Description(kEggsBiome));
    biomeEffect03Text->SetText(Base::Replace(Description(kWarpBiome), "%amount%", leap));
    biomeEffect04Text->SetText(Description(kShardsBiome));
}

}  // namespace Game
