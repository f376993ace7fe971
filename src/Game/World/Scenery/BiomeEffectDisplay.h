#pragma once

#include "Engine/Scene/Behaviour.h"
#include "QZR/Localization/LocalizationEvents.h"

namespace Game {

class Biome;

// Says what the current biome does, while it is a special one.
class BiomeEffectDisplay : public Engine::Behaviour {
public:
    void Init();
    // A place among the special biomes; a negative one hides the display.
    void SetPanel(int index);

private:
    static constexpr int kNeverSet = -2;

    void OnEnable() override;
    void OnDisable() override;
    void OnBiomeSet(Biome& biome, bool load);
    void RefreshTexts();

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    std::vector<Engine::Ref<Engine::SceneObject>> panels;
    Engine::Ref<Engine::Label> biomeEffect01Text;
    Engine::Ref<Engine::Label> biomeEffect02Text;
    Engine::Ref<Engine::Label> biomeEffect03Text;
    Engine::Ref<Engine::Label> biomeEffect04Text;
    int shownPanel = kNeverSet;
    QZR::LocalizationEvents eventSystem;

    DESCRIBE(BiomeEffectDisplay, Engine::Behaviour, canvasGroup, panels, biomeEffect01Text, biomeEffect02Text,
             biomeEffect03Text, biomeEffect04Text)
};

}  // namespace Game
