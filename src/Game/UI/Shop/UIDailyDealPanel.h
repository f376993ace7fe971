#pragma once

#include "Base/Color.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/Data/Saving/SaveRecords.h"

namespace Game {

class MetaReward;
class PetData;
class PetFrameAtlasSprites;
class UISquareGlowDrawer;
class UI_HCButton;

// One daily deal on the shop page (the template DailyDealTile): eggs of a pet, or the pet itself, for diamonds, in the
// colours of the pet's rarity. A locked slot shows the tier that opens it. An accepted payment becomes a request that
// the page carries out; the tutorial's tile hands its press to the page at once.
class UIDailyDealPanel : public Engine::Behaviour {
public:
    void Init(const BaseData::DailyDealInfo& info);
    void SetLock(bool locked);
    bool Locked() const { return locked; }
    void SetUnlockTiervalue(int tierValue);
    // Sold out is the stored deal at this tile's own index, so two deals for one pet stay apart.
    bool IsDailyDealPurchasable() const;
    void SetPurchaseButtonVisibility(bool visible);
    bool PurchaseButtonVisible() const;
    void RefreshButton(int price);
    void RefreshSquaresVFX();
    void StopSquaresVFX();

    const BaseData::DailyDealInfo& DailyDeal() const { return dailyDealInfo; }
    int DailyDealIndex() const { return m_DailyDealIndex; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnHCButtonClicked();
    void PetClicked();
    void LockedPanelClicked();
    void OnDailyDealPurchased(const MetaReward&) { SetPurchaseButtonVisibility(IsDailyDealPurchasable()); }
    void OnPetUnlocked(PetData& pet);

    int m_DailyDealIndex = 0;
    bool m_IsFTUEPanel = false;
    Engine::Ref<Engine::Image> frameImage;
    Engine::Ref<Engine::Image> gradientImage;
    Engine::Ref<Engine::Image> petImage;
    Engine::Ref<Engine::Image> petShadow;
    Engine::Ref<Engine::SceneObject> frameEggCountParent;
    Engine::Ref<Engine::Image> eggImage;
    Engine::Ref<Engine::Label> eggCount;
    Engine::Ref<Engine::SceneObject> frameUnlockParent;
    Engine::Ref<UISquareGlowDrawer> squaresVFXEpic;
    Engine::Ref<Engine::CanvasGroup> squaresVFXEpicCanvasGroup;
    Engine::Ref<UISquareGlowDrawer> squaresVFXLegendary;
    Engine::Ref<Engine::CanvasGroup> squaresVFXLegendaryCanvasGroup;
    Engine::Ref<UI_HCButton> purchaseButton;
    Engine::Ref<Engine::SceneObject> soldOutText;
    Engine::Ref<Engine::SceneObject> panelLocked;
    Engine::Ref<Engine::Label> unlockTier;
    Base::Color frameCommonColor, frameRareColor, frameEpicColor, frameLegendaryColor;
    Base::Color gradientCommonColor, gradientRareColor, gradientEpicColor, gradientLegendaryColor;
    Engine::Ref<PetFrameAtlasSprites> atlas;

    BaseData::DailyDealInfo dailyDealInfo = BaseData::DailyDealInfo::CreateInvalidDailyDeal();
    int _tierValue = 0;
    bool locked = false;
    bool loggedMissingPet = false;  // a deal that outside data left without its pet is said once

    DESCRIBE(UIDailyDealPanel, Engine::Behaviour, m_DailyDealIndex, m_IsFTUEPanel, frameImage, gradientImage, petImage,
             petShadow, frameEggCountParent, eggImage, eggCount, frameUnlockParent, squaresVFXEpic,
             squaresVFXEpicCanvasGroup, squaresVFXLegendary, squaresVFXLegendaryCanvasGroup, purchaseButton,
             soldOutText, panelLocked, unlockTier, frameCommonColor, frameRareColor, frameEpicColor,
             frameLegendaryColor, gradientCommonColor, gradientRareColor, gradientEpicColor, gradientLegendaryColor,
             atlas, OnHCButtonClicked, PetClicked, LockedPanelClicked, Locked, PurchaseButtonVisible)
};

}  // namespace Game
