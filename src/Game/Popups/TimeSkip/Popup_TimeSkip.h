#pragma once

#include "Base/BigInteger.h"
#include "Game/Popups/Popup.h"

#include <memory>

namespace Game {

class UI_HCButton;
struct TimeSkipInfo;

// What a fixed span of play would earn from here, for diamonds; in the tutorial once, for free. Accepting starts the
// time skip, which pays the result.
class Popup_TimeSkip : public Popup {
public:
    PopupTypeEnum GetPopupTypeEnum() const override { return PopupTypeEnum::Popup_TimeSkip; }
    void Init(bool ftue);

    void OnHCButtonClicked();
    void OnFTUEButtonClicked();

    void SetStartTier(int tier);
    void SetEndTier(int tier);
    void SetGold(const Base::BigInteger& amount);
    void SetShards(const Base::BigInteger& amount);
    void SetEggs(int amount);
    // Space-grouped, as the event's counters are.
    void SetTLECurrency(int amount);

    static int GetCurrentTier();
    static int GetTimeSkipDuration();
    static int GetTimeSkipCost();
    static int GetTimeSkipSwipeHitsPerSecond();
    // What so many seconds of play from here would earn.
    static TimeSkipInfo GetTimeSkipInfo(int seconds);
    static Base::BigInteger GetShardsGivenAtTier(int tier);

private:
    bool CanClosePopupFromCloseButton() const override { return !_ftue && Popup::CanClosePopupFromCloseButton(); }
    // The tutorial's skip cannot be refused: its panel waits for the summary.
    void OnBackKey() override {
        if (!_ftue)
            Popup::OnBackKey();
    }
    void Compute();
    void CalculateAndSetEndTier();
    void SetInFTUEMode();
    void SetInNormalMode();
    void ToggleHCButton(bool visible);
    void ToggleFTUEButton(bool visible);
    void ToggleCloseButtons(bool enabled);
    void RefreshHCButton();
    void RefreshFTUEButton();
    void StartTimeSkip(bool ftue);
    std::string DurationText() const;

    Engine::Ref<Engine::Label> startTierText;
    Engine::Ref<Engine::Label> endTierText;
    Engine::Ref<Engine::Label> goldAmountText;
    Engine::Ref<Engine::Label> shardsAmountText;
    Engine::Ref<Engine::Label> eggsAmountText;
    Engine::Ref<Engine::Label> TLECurrencyAmountText;
    Engine::Ref<Engine::SceneObject> TLEFrame;  // the event currency's row: only while an event's loot runs
    Engine::Ref<UI_HCButton> hcButton;
    Engine::Ref<Engine::SceneObject> ftueButton;
    Engine::Ref<Engine::Label> ftueTimeButtonText;
    Engine::Ref<Engine::SceneObject> ftueArrow;

    std::shared_ptr<TimeSkipInfo> _timeSkipInfo;
    int _timeSkipDuration = 0;
    int _timeSkipCost = 0;
    int _startTier = 1;
    bool _ftue = false;
    bool started = false;

    DESCRIBE(Popup_TimeSkip, Popup, startTierText, endTierText, goldAmountText, shardsAmountText, eggsAmountText,
             TLECurrencyAmountText, TLEFrame, hcButton, ftueButton, ftueTimeButtonText, ftueArrow, OnHCButtonClicked,
             OnFTUEButtonClicked)
};

}  // namespace Game
