#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Game/PowerUps/PowerUpID.h"

#include <optional>

namespace Game {

class MetaReward;
class RunesList;

// A tile in a milestone's strip of the features it opens: the frame of its kind of feature, each kind's laid out in a
// template of its own, with the picture of what is opened. It narrows, fades and shows a tick.
class UI_UnlockFeaturePanel : public Engine::Behaviour {
public:
    // The features a milestone can open, each with a frame of its own.
    enum class Feature { PowerUp, Biome, RunePowerUp, DailyDeal };
    struct Unlock {
        Feature feature;
        PowerUpID powerUp = PowerUpID::Meteor;  // the one opened or strengthened, for those two kinds
        bool operator==(const Unlock&) const = default;
    };

    // None for a reward that opens no feature: currencies, keys, pets, and runes that strengthen no power-up.
    static std::optional<Unlock> FeatureOf(const MetaReward& reward, const RunesList& runes);

    // Shows that kind's frame alone, around `picture`.
    void SetFeature(Feature feature, const Engine::OptionalRef<Engine::Sprite>& picture);
    std::optional<Feature> ShownFeature() const { return shown; }
    // Tiles sit side by side from a 16-unit margin, each as wide as the others.
    void SetShrink(bool shrink, int index);
    void SetCanvasGroupAlpha(float alpha);
    void SetCheckMarkVisibility(bool visible);

    Engine::RectTransform& GetRectTransform() const { return *rectTransform; }
    int DefaultWidth() const { return defaultWidth; }

private:
    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Image> checkmark;
    int defaultWidth = 256;
    int shrinkedWidth = 192;
    // The frames of the kinds: a tile has only its own kind's, the first of its children.
    Engine::Ref<Engine::Template> framePowerUp;
    Engine::Ref<Engine::Template> frameBiome;
    Engine::Ref<Engine::Template> frameRunePowerUp;
    Engine::Ref<Engine::Template> frameDailyDeal;
    Engine::OptionalRef<Engine::SceneObject> frame;
    Engine::Ref<Engine::Image> picture;

    std::optional<Feature> shown;

    DESCRIBE(UI_UnlockFeaturePanel, Engine::Behaviour, rectTransform, canvasGroup, checkmark, defaultWidth,
             shrinkedWidth, framePowerUp, frameBiome, frameRunePowerUp, frameDailyDeal, picture, SetShrink,
             SetCanvasGroupAlpha, SetCheckMarkVisibility)
};

}  // namespace Game
