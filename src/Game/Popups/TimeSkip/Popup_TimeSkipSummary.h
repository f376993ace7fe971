#pragma once

#include "Base/BigInteger.h"
#include "Game/Popups/Popup.h"

namespace Engine {
class Template;
}

namespace Game {

class EggReward;
class PetData;
class PetFrameAtlasSprites;
struct TimeSkipInfo;

// A currency line of the summary: it bumps in when its turn comes.
class UI_TimeSkipSummaryCurrency : public Engine::Behaviour {
public:
    static inline Base::Event<> onCurrencyDisplay;

    void SetAmount(const Base::BigInteger& amount);
    void SetAmount(int amount);
    void SetAlpha(float alpha);
    void PlayDisplayAnim();
    void EndDisplayAnim();

private:
    Engine::Routine Bump();

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::RectTransform> content;
    Engine::Ref<Engine::Label> amountText;
    Engine::RoutineHandle bump;

    DESCRIBE(UI_TimeSkipSummaryCurrency, Engine::Behaviour, canvasGroup, content, amountText)
};

// A pet that received eggs in the skip, with a mark when it can now level up.
class UI_TimeSkipSummaryPet : public Engine::Behaviour {
public:
    static inline Base::Event<> onPetDisplay;
    static inline Base::Event<PetData&> onPetClicked;

    void Init(Base::Ref<PetData> pet, Base::Ref<Engine::Sprite> art, Base::Ref<Engine::Sprite> egg, int eggAmount);
    void SetVisibility(bool visible);
    void PlayDisplayAnim();
    void EndDisplayAnim();
    // Bound to the row's button.
    void PetClicked();

private:
    void OnEnable() override;
    void OnDisable() override;
    // A level bought while the summary is up may use up the eggs, or bring the next level within reach.
    void OnPetLevelChanged(PetData& pet);
    Engine::Routine Bump();

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::RectTransform> content;
    Engine::Ref<Engine::Image> petArt;
    Engine::Ref<Engine::Image> eggIcon;
    Engine::Ref<Engine::Label> eggAmount;
    Engine::Ref<Engine::SceneObject> warningAnchor;
    Base::Ref<PetData> petData;
    bool isVisible = false;
    Engine::RoutineHandle bump;

    DESCRIBE(UI_TimeSkipSummaryPet, Engine::Behaviour, canvasGroup, content, petArt, eggIcon, eggAmount, warningAnchor,
             PetClicked)
};

// What a time skip brought, revealed line by line. A tap during the reveal completes it; the next closes.
class Popup_TimeSkipSummary : public Popup {
public:
    // How fast, in 1/s, the pet list glides down while the rows come in.
    static constexpr float smoothLerpRate = 8;

    PopupTypeEnum GetPopupTypeEnum() const override { return PopupTypeEnum::Popup_TimeSkipSummary; }
    void Initialize(const TimeSkipInfo& info);
    void TryClosePopup();
    bool Revealing() const { return reveal.IsRunning(); }
    void EndHidePopup() override;

protected:
    void OnDisable() override;
    void LateUpdate() override;
    // The caption at the foot goes with the popup when another pushes it out.
    void OffsetPopup(bool offset) override;

private:
    void OnBackKey() override { TryClosePopup(); }
    // A pet of the list is being put in another's place: the summary gives way to it.
    void OnPetSwitch(PetData& pet);
    void InitRewards(const Base::BigInteger& gold, const Base::BigInteger& shards, int tleCurrency,
                     const std::vector<EggReward>& eggs);
    Engine::Routine PlayDisplayAnim(bool tleCurrency);
    void EndDisplayAnim();

    Engine::Ref<UI_TimeSkipSummaryCurrency> goldPanel;
    Engine::Ref<UI_TimeSkipSummaryCurrency> shardsPanel;
    Engine::Ref<UI_TimeSkipSummaryCurrency> tleCurrencyPanel;
    Engine::Ref<Engine::ScrollView> petsScrollRect;
    // Off while the rows come in: the list then scrolls by itself.
    Engine::Ref<Engine::Image> petsScrollRectImage;
    Engine::Ref<Engine::RectTransform> petDisplaysLayout;
    Engine::Ref<Engine::Template> petRowTemplate;
    Engine::Ref<Engine::SceneObject> bottomPanel;
    Engine::Ref<PetFrameAtlasSprites> atlas;
    std::vector<Engine::Ref<UI_TimeSkipSummaryPet>> petDisplays;
    int rewardsCount = 0;
    float startDelay = 0.5f;
    float currenciesDelay = 0.2f;
    float petsDelay = 0.05f;
    float endDelay = 0.3f;
    bool initialized = false;
    Engine::RoutineHandle reveal;

    DESCRIBE(Popup_TimeSkipSummary, Popup, goldPanel, shardsPanel, tleCurrencyPanel, petsScrollRect,
             petsScrollRectImage, petDisplaysLayout, petRowTemplate, bottomPanel, atlas, startDelay, currenciesDelay,
             petsDelay, endDelay, TryClosePopup, Revealing)
};

}  // namespace Game
