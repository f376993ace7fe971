#pragma once

#include "Base/Event.h"
#include "Engine/Scene/Behaviour.h"

namespace Game {

class PetData;
class StatEffectAtlasSprites;

// What the pet in one place of the deck contributes: its damage a second, and its first effect.
class UICompanionDetail : public Engine::Behaviour {
public:
    static constexpr std::string_view kNullDetail = "- - -";

    static inline Base::Event<PetData&> onCompanionDetailsClicked;

    // No pet is an empty place.
    void DisplayStats(Base::Ref<PetData> pet);
    void ChangeBackground(Base::Ref<PetData> pet);

private:
    void Click();

    std::vector<Engine::Ref<Engine::SceneObject>> backgroundPetRarities;  // the empty one, then one for each rarity
    Engine::Ref<Engine::Image> petPassiveIcon;
    Engine::Ref<Engine::Label> passiveEffectText;
    Engine::Ref<Engine::Label> averageDPSText;
    Engine::Ref<Engine::SceneObject> averageDPSTitle;
    Engine::Ref<StatEffectAtlasSprites> statAtlas;
    Base::Ref<PetData> petData;

    DESCRIBE(UICompanionDetail, Engine::Behaviour, backgroundPetRarities, petPassiveIcon, passiveEffectText,
             averageDPSText, averageDPSTitle, statAtlas, Click)
};

}  // namespace Game
