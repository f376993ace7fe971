#pragma once

#include "Engine/Scene/Behaviour.h"
#include "QZR/Localization/LocalizationEvents.h"

namespace Game {

class WorldData;

// A ribbon under the world's gauge that says for two seconds that worlds or tiers were skipped: by chance, or by the
// warp of a warp biome.
class UISkipPanel : public Engine::Behaviour {
public:
    void ShowPlayText(const std::string& text);
    void OnWorldSkipped(int world);
    void OnTierSkipped(int tier);
    void OnWarp();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnGameLoaded();
    void OnLocalizationChanged();
    Engine::Routine HideAfter(float seconds);

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Label> skipText;
    Engine::Ref<Engine::Image> ribbonImage;
    Engine::Ref<Engine::Sprite> ribbonWorldSkipSprite;
    Engine::Ref<Engine::Sprite> ribbonTierSkipSprite;
    std::string worldSkipKeyID, tierSkipKeyID, warpKeyID;
    std::string worldSkipLocaText, tierSkipLocaText, warpLocaText;
    Engine::RoutineHandle hiding;
    QZR::LocalizationEvents eventSystem;

    DESCRIBE(UISkipPanel, Engine::Behaviour, animator, skipText, ribbonImage, ribbonWorldSkipSprite,
             ribbonTierSkipSprite, worldSkipKeyID, tierSkipKeyID, warpKeyID)
};

}  // namespace Game
