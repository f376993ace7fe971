#pragma once

#include "Base/BigInteger.h"
#include "Game/Online/Adverts/AdsManager.h"
#include "Game/Pets/PetTypes.h"
#include "Game/Popups/Popup.h"

namespace Game {

class EggReward;
class TextLocalizer_QX;
class UIAdButton;
class UI_HCButton;
class UISquareGlowDrawer;
struct TimeSkipInfo;

// One rarity of the eggs row: how many eggs of it the absence brought.
class Popup_OfflineProgressionEggItem : public Engine::Behaviour {
public:
    PetRarity Rarity() const { return _rarity; }
    void SetValue(int value);

private:
    PetRarity _rarity = PetRarity::Common;
    Engine::Ref<Engine::Label> _counter;

    DESCRIBE(Popup_OfflineProgressionEggItem, Engine::Behaviour, _rarity, _counter)
};

// The eggs row: a total, and an item for each rarity that received some.
class Popup_OfflineProgressionEggController : public Engine::Behaviour {
public:
    void SetRewards(int amount, const std::vector<EggReward>& eggRewards);
    void UpdateAmount();

private:
    Engine::Ref<Engine::Label> _eggAmountText;
    std::string _eggAmountLoca;
    std::string _eggAmountPattern = "%amount%";
    std::vector<Engine::Ref<Popup_OfflineProgressionEggItem>> _items;
    Engine::Ref<Engine::SceneObject> _arrow;
    int _eggAmount = 0;

    DESCRIBE(Popup_OfflineProgressionEggController, Engine::Behaviour, _eggAmountText, _eggAmountLoca,
             _eggAmountPattern, _items, _arrow)
};

// What the pets earned while the player was away, already paid. An advert doubles it and diamonds triple it; the
// hub pays the extra share, once an opening.
class Popup_OfflineProgression : public Popup {
public:
    static inline Base::Event<int> onOfflineProgressionEarningsMultiplied;  // 2 or 3

    PopupTypeEnum GetPopupTypeEnum() const override { return PopupTypeEnum::Popup_OfflineProgression; }
    void Init(int startTierCount, const TimeSkipInfo& offlineReward);
    void ShowPopup(bool forceAnimation) override;
    void HidePopup() override;

    void OnHCButtonClicked();

private:
    void OnDisable() override;
    void OnLocalizationChanged() override;
    void OnRewardedAdClosed(AdsManager::AdType type, bool rewarded);
    void Multiply(int multiplier);

    Engine::Ref<Engine::Label> previousTierCountText;
    Engine::Ref<Engine::Label> nextTierCountText;
    Engine::Ref<Engine::Label> planetCountText;
    Engine::Ref<Engine::Label> shardsCountText;
    Engine::Ref<Engine::Label> goldAmountText;
    Engine::Ref<Engine::Label> tleCurrencyAmountText;
    Engine::Ref<TextLocalizer_QX> tleCurrencyAmountTextLocalizer;  // its first replacement takes the amount
    Engine::Ref<Engine::SceneObject> tleCurrencyFrame;
    Engine::Ref<Popup_OfflineProgressionEggController> _eggController;
    Engine::Ref<UI_HCButton> hcButton;
    Engine::Ref<UIAdButton> adButton;
    Engine::Ref<Engine::SceneObject> removeAdsBanner;
    Engine::Ref<UISquareGlowDrawer> squaresVFX;
    std::string planetCountKeyID, shardsCountKeyID, goldAmountKeyID;
    // The event line's text, and its text for exactly one of the event's currency.
    std::string tleCurrencyKeyID, tleCurrencyOneKeyID;
    std::string planetsCountLocaText, shardsCountLocaText, goldAmountLocaText;

    int worldsPassed = 0;
    Base::BigInteger shardsEarned, goldEarned;
    bool multiplied = false;  // this opening's earnings were multiplied already

    DESCRIBE(Popup_OfflineProgression, Popup, previousTierCountText, nextTierCountText, planetCountText,
             shardsCountText, goldAmountText, tleCurrencyAmountText, tleCurrencyAmountTextLocalizer, tleCurrencyFrame,
             _eggController, hcButton, adButton, removeAdsBanner, squaresVFX, planetCountKeyID, shardsCountKeyID,
             goldAmountKeyID, tleCurrencyKeyID, tleCurrencyOneKeyID, OnHCButtonClicked)
};

}  // namespace Game
