#pragma once

#include "Game/Popups/Popup.h"
#include "Game/Shop/CustomEggs/CustomEggsPack.h"

namespace Game {

struct GameParametersData;
class PetFrameAtlasSprites;
class UISquareGlowDrawer;
class UI_DelayedButton;
class UI_DoubleFillGauge;
class UI_HCButton;

// The custom eggs pack: for one deck pet, exactly the eggs it lacks for its next level, at a discount that grows each
// time the player passes it. It shows the pet, its egg gauge before and after, both levels, and the price crossed out
// beside the discounted one. Passing is possible only once the pass button's countdown has run out.
class Popup_CustomEggsPromoPack : public Popup {
public:
    PopupTypeEnum GetPopupTypeEnum() const override { return PopupTypeEnum::Popup_CustomEggsPromoPack; }

    void Initialize(const GameParametersData& parameters, Base::Ref<PetData> pet);
    void Refresh();
    void HidePopup() override;
    void OnPassButtonClicked() { PassOffer(); }
    // By the purchase button's affordable press, which asks to confirm next.
    void OnPurchaseClicked();
    const CustomEggsPack::Info& Info() const { return info; }
    int NeededEggs() const { return info.neededEggs; }
    int DiscountedPrice() const { return info.discountedPrice; }
    int Discount() const { return info.discount; }

private:
    void OnLocalizationChanged() override;
    void RefreshPetFrame();
    void RefreshEggsAmount();
    void RefreshEggGauge();
    void RefreshPassButton();
    void RefreshPurchaseButton();
    void RefreshLevelTexts();
    void RefreshDescriptionText();
    void RefreshDiscountText();
    void PurchaseOffer();
    void PassOffer();

    Engine::Ref<Engine::Label> eggCount;
    Engine::Ref<Engine::Image> eggAmountIcon;
    Engine::Ref<Engine::Image> dragonIcon;
    Engine::Ref<Engine::Image> dragonFrameIcon;
    Engine::Ref<Engine::Image> dragonIcon_End;
    Engine::Ref<Engine::Image> dragonFrameIcon_End;
    Engine::Ref<UISquareGlowDrawer> squaresVFXEpic;
    Engine::Ref<UISquareGlowDrawer> squaresVFXLegendary;
    Engine::Ref<Engine::Image> eggBarIconStart;
    Engine::Ref<Engine::Image> eggBarIconEnd;
    Engine::Ref<Engine::Label> currentEggCount;
    Engine::Ref<Engine::Label> endEggCount;
    Engine::Ref<UI_DoubleFillGauge> eggsGaugeNew;
    Engine::Ref<UI_DoubleFillGauge> eggsGaugeCurrent;
    Engine::Ref<Engine::Label> startLevelText;
    Engine::Ref<Engine::Label> endLevelText;
    Engine::Ref<UI_HCButton> purchaseButton;
    Engine::Ref<Engine::Label> crossedAmount;
    Engine::Ref<UI_DelayedButton> passButton;
    Engine::Ref<Engine::Label> descriptionText;
    Engine::Ref<Engine::Label> discountText;
    std::string descriptionTextKey;
    std::string discountTextKey;
    std::string levelTextKey;
    Engine::Ref<PetFrameAtlasSprites> atlas;
    CustomEggsPack::Info info;
    Base::Ref<PetData> petData;
    const GameParametersData* gameParametersData = nullptr;

    DESCRIBE(Popup_CustomEggsPromoPack, Popup, eggCount, eggAmountIcon, dragonIcon, dragonFrameIcon, dragonIcon_End,
             dragonFrameIcon_End, squaresVFXEpic, squaresVFXLegendary, eggBarIconStart, eggBarIconEnd, currentEggCount,
             endEggCount, eggsGaugeNew, eggsGaugeCurrent, startLevelText, endLevelText, purchaseButton, crossedAmount,
             passButton, descriptionText, discountText, descriptionTextKey, discountTextKey, levelTextKey, atlas,
             NeededEggs, DiscountedPrice, Discount, OnPassButtonClicked, OnPurchaseClicked)
};

}  // namespace Game
