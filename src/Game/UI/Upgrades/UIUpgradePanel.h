#pragma once

#include "Base/BigInteger.h"
#include "Base/Color.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/Data/Player/FTUEState.h"
#include "QZR/Localization/LocalizationEvents.h"

#include <optional>

namespace Game {

class HoldableButton;
class PlayerStat;

// The card of one stat on the upgrades page: its level, its value now and next, and the button that buys a level.
class UIUpgradePanel : public Engine::Behaviour {
public:
    static inline Base::Event<UIUpgradePanel&> onButtonDisplayChanged;

    // Takes that percentage off, counted in whole tenths and rounded in the player's favour.
    static Base::BigInteger ApplyDiscount(const Base::BigInteger& price, float discount);

    PlayerStat& GetPlayerStat() const;
    // Of the next level, with the discount.
    const Base::BigInteger& Price() const { return price; }
    virtual bool IsUnlocked() const { return true; }
    bool IsUpgradable() const;
    // While the tutorial keeps the gold for another step, the button wears a lock in place of its coin.
    bool IsHeldByTutorial() const;

    // Buys a level, saves, and says so.
    void IncreaseStatLevel();
    // Buys a level, and leaves the save and the display to the caller. Gives the gold spent, or none when refused.
    std::optional<Base::BigInteger> AutoIncreaseStatLevel();
    void RefreshAllDisplay();

    void Check() const override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnPlayerDataDeleted() { RefreshAllDisplay(); }
    virtual void OnLocalizationChanged();

private:
    void OnLevelChanged(const PlayerStat& stat, bool isAuto);
    bool CanPay() const;

    void CachePrice();
    void CacheValues();
    std::string ValueTextAt(int level) const;
    void RefreshPrice();
    void RefreshAffordability();
    void UpdateLevelInfo();
    void UpdateValuesInfo();
    void UpdatePriceDisplay();
    void UpdateButtonDisplay();

    Engine::Ref<PlayerStat> _playerStat;
    Engine::Ref<Engine::Button> upgradeButton;
    Engine::Ref<HoldableButton> upgradeHoldableButton;
    Engine::Ref<Engine::Image> upgradeButtonImage;
    Engine::Ref<Engine::Image> statImage;
    Engine::Ref<Engine::Label> statNameText;
    Engine::Ref<Engine::Label> valueText;
    Engine::Ref<Engine::SceneObject> nextValueArrow;
    Engine::Ref<Engine::Label> nextValueText;
    Engine::Ref<Engine::Label> levelText;
    Engine::Ref<Engine::Label> priceText;
    Engine::Ref<Engine::Image> priceIcon;
    Engine::Ref<Engine::Sprite> lockSprite;
    Base::Color lockedPriceColor;
    Engine::Ref<Engine::SceneObject> maxLevelText;
    std::vector<FTUEState> m_FTUEStatesUpgradeDisabled;
    std::string levelIDKey;
    std::string statLevelIncreasedKeyID;
    Engine::Ref<Engine::Sprite> coinSprite;

    // Every coin earned redraws the card, so the formulas are not run again for it.
    std::string currentValue;
    std::string nextValue;
    Base::BigInteger price;
    std::string valueDescriptionLocaText;
    QZR::LocalizationEvents eventSystem;

    DESCRIBE(UIUpgradePanel, Engine::Behaviour, _playerStat, upgradeButton, upgradeHoldableButton, upgradeButtonImage,
             statImage, statNameText, valueText, nextValueArrow, nextValueText, levelText, priceText, priceIcon,
             lockSprite, lockedPriceColor, maxLevelText, m_FTUEStatesUpgradeDisabled, levelIDKey,
             statLevelIncreasedKeyID, IncreaseStatLevel)
};

}  // namespace Game

// Compiled once, so that a subclass need not include all that the fields above refer to.
extern template const Base::Type& Base::TypeOf<Game::UIUpgradePanel>();
