#pragma once

#include "Engine/Assets/Asset.h"

namespace Game {

class BiomesList;
class MetaReward;
class PetFrameAtlasSprites;
class RunesList;
class UIMetagoalRewardPanelReward;
class UI_UnlockFeaturePanel;

// How a milestone's rewards are drawn: the pictures, and the templates of their elements. The time-travel page, the
// reward flow and the milestone rows share it.
class MetagoalRewardSprites : public Engine::Asset {
public:
    // What Place put down. Only one of the three is set.
    struct Placed {
        Engine::OptionalRef<UIMetagoalRewardPanelReward> cell;
        Engine::OptionalRef<Engine::SceneObject> element;  // a diamond or a key
        explicit operator bool() const { return cell || element; }
        Engine::SceneObject* Object() const;
    };

    // Puts the element of one reward under `parent`. Kinds without a look, and a special biome that does not exist,
    // put nothing.
    Placed Place(const MetaReward& reward, Engine::SceneObject& parent) const;
    // Puts the tile of the feature that the reward opens under `parent`; none for a reward that opens none.
    Engine::OptionalRef<UI_UnlockFeaturePanel> PlaceFeatureTile(const MetaReward& reward,
                                                                Engine::SceneObject& parent) const;

    Base::Ref<PetFrameAtlasSprites> petFrameAtlasSprites;
    Base::Ref<RunesList> runeList;
    Base::Ref<BiomesList> biomeList;
    std::vector<Base::Ref<Engine::Sprite>> powerUpIcons;  // by power-up id
    Base::Ref<Engine::Sprite> unlockDailySlotIcon;
    Base::Ref<Engine::Template> petRewardTemplate;
    Base::Ref<Engine::Template> runeRewardTemplate;
    Base::Ref<Engine::Template> powerUpRewardTemplate;
    Base::Ref<Engine::Template> diamondRewardTemplate;
    Base::Ref<Engine::Template> keyRewardTemplate;
    Base::Ref<Engine::Template> featureTileTemplate;

    DESCRIBE(MetagoalRewardSprites, Engine::Asset, petFrameAtlasSprites, runeList, biomeList, powerUpIcons,
             unlockDailySlotIcon, petRewardTemplate, runeRewardTemplate, powerUpRewardTemplate, diamondRewardTemplate,
             keyRewardTemplate, featureTileTemplate)
};

}  // namespace Game
