#pragma once

#include "Base/Subscriptions.h"
#include "Engine/Scene/Behaviour.h"
#include "QZR/Localization/LocalizationEvents.h"

namespace Game {

class PetData;
class PetFrameAtlasSprites;

// A pet's card, with its level and its eggs (the template PetFrame). It follows the pet only while it is enabled, so
// whoever shows it again refreshes it.
class UIPetFrame_V2 : public Engine::Behaviour {
public:
    // "3 / 10", "3", or no gauge.
    enum class EggGaugeDisplay { Full, Short, Hidden };

    static inline Base::Event<PetData&> onPetFrameClickedStatic;
    Base::Event<PetData&> onPetFrameClicked;  // comes first

    // With no pet it shows nothing.
    void SetPetData(Base::Ref<PetData> pet, EggGaugeDisplay display);
    Base::Ref<PetData> GetPetData() const { return petData; }
    // Renders the pictures that SetPetData(pet, display) would show, leaving the frame as it is, through `render`
    // (as Popup::RenderImageAhead), up to the first that renders anything; says whether one did.
    using RenderImage = std::function<bool(const Engine::Image&, const Base::Ref<Engine::Sprite>&)>;
    bool RenderAhead(const PetData& pet, EggGaugeDisplay display, const RenderImage& render) const;
    void RefreshAllDisplay();
    // The "new" marker.
    void SetArrowFrameVisibility(bool visible);
    void SetVFXBehavioursEnabled(bool enabled);
    void PetClicked();

    void Check() const override;

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override { subscriptions.Clear(); }
    void OnPetChanged(const PetData& pet);
    void OnPetBoostedLevelToggled(const PetData& pet, bool /*boosted*/) { OnPetChanged(pet); }
    void OnCheckStatusChanged(const PetData& pet);

    void RefreshArrowFrameVisibility();
    void RefreshProgress();
    void RefreshPetLevel();
    void RefreshEggGauge(int price);

    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> frame;
    Engine::Ref<Engine::Image> petArt;
    Engine::Ref<Engine::Image> petArtShadow;
    Engine::Ref<Engine::Animator> warningAnimator;
    Engine::Ref<Engine::Image> warningIcon;
    Engine::Ref<Engine::SceneObject> artParent;
    Engine::Ref<Engine::SceneObject> arrowFrame;
    Engine::Ref<PetFrameAtlasSprites> atlas;
    Engine::Ref<Engine::Label> petLevel;
    std::string petLevelIDKey;
    Engine::Ref<Engine::SceneObject> frameEggGauge;
    std::vector<Engine::Ref<Engine::SceneObject>> ribbons;
    Engine::Ref<Engine::Image> eggIcon;
    Engine::Ref<Engine::RectTransform> eggGaugeFillRect;
    Engine::Ref<Engine::Image> eggGaugeFillGreen;
    Engine::Ref<Engine::SceneObject> upArrow;
    Engine::Ref<Engine::Label> eggCount;
    Engine::Ref<Engine::SceneObject> boostedFrame;

    Base::Ref<PetData> petData;
    EggGaugeDisplay eggGaugeDisplay = EggGaugeDisplay::Full;
    Base::Subscriptions subscriptions;
    QZR::LocalizationEvents eventSystem;

    DESCRIBE(UIPetFrame_V2, Engine::Behaviour, button, frame, petArt, petArtShadow, warningAnimator, warningIcon,
             artParent, arrowFrame, atlas, petLevel, petLevelIDKey, frameEggGauge, ribbons, eggIcon, eggGaugeFillRect,
             eggGaugeFillGreen, upArrow, eggCount, boostedFrame, PetClicked)
};

}  // namespace Game
