/*
 * Keeps the gold and diamond counters, the player's name, the plus buttons and the notch gradient
 * in step with events raised by the game, the player data and the particle bursts. OnEnable
 * subscribes and OnDisable drops the same subscriptions, so a disabled bar hears nothing. A loaded
 * or deleted profile is written to the labels at once through InitData. After that a gold change
 * is shown immediately, while a diamond change is counted up by a routine that starts from
 * diamondsAmount, the number on screen.
 */
#include "Game/UI/TopBar.h"

#include "Base/Maths.h"
#include "Engine/Time.h"
#include "Engine/UI/Controls/InputField.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Effects/Bursts/TargetBurst.h"
#include "Game/UI/UIParameters.h"
#include "Hollowpine/Extensions/StringExtensions.h"
#include "Hollowpine/UI/SafeArea.h"

namespace Game {

namespace {

constexpr int kGoldAccuracy = 4;
constexpr float kCountUpDelay = 0.5f;
constexpr float kCountUpSeconds = 1;
constexpr float kBumpSeconds = 0.1f;
constexpr float kBumpScale = 1.2f;

// Time is taken off before the scale is set, so the icon starts just under the peak: with a frame
// of 0.025 s the first scale is Lerp(1, 1.2, 0.75) = 1.15. The last pass has a ratio of zero or
// less, and the final scale of 1 rests on Base::Lerp clamping it.
Engine::Routine Bump(Engine::Ref<Engine::RectTransform> icon) {
    for (float left = kBumpSeconds; left > 0;) {
        left -= Engine::Time::Delta();
        icon->Owner().SetLocalScale(Base::Vec3(Base::Lerp(1, kBumpScale, left / kBumpSeconds)));
        co_await Engine::NextFrame();
    }
}

}  // namespace

REGISTER(TopBar)

void TopBar::OnEnable() {
    GameManager::onGameLoaded.Add(this, &TopBar::OnGameLoaded);
    GameManager::onTimeTravel.Add(this, &TopBar::OnTimeTravel);
    PlayerData::onGoldChanged.Add(this, &TopBar::UpdateGoldDisplay);
    PlayerData::onDiamondsChanged.Add(this, &TopBar::OnDiamondsChanged);
    PlayerData::onPageShopUnlocked.Add(this, &TopBar::OnPageShopUnlocked);
    PlayerData::onPlayerDataDeleted.Add(this, &TopBar::OnPlayerDataDeleted);
    TargetBurst::onParticleReachedTarget.Add(this, &TopBar::OnParticleReachedTarget);
    Hollowpine::SafeArea::onSafeAreaSet.Add(this, &TopBar::OnSafeAreaSet);
}

void TopBar::OnDisable() {
    GameManager::onGameLoaded.RemoveAll(this);
    GameManager::onTimeTravel.RemoveAll(this);
    PlayerData::onGoldChanged.RemoveAll(this);
    PlayerData::onDiamondsChanged.RemoveAll(this);
    PlayerData::onPageShopUnlocked.RemoveAll(this);
    PlayerData::onPlayerDataDeleted.RemoveAll(this);
    TargetBurst::onParticleReachedTarget.RemoveAll(this);
    Hollowpine::SafeArea::onSafeAreaSet.RemoveAll(this);
}

void TopBar::OnGameLoaded() {
    const PlayerData& player = *PlayerData::Instance();
    ShowPlusButtons(player.PageShopUnlocked());
    InitData(player);
}

void TopBar::OnPlayerDataDeleted(const PlayerData& playerData) {
    InitData(playerData);
    ShowPlusButtons(false);
}

void TopBar::OnSafeAreaSet(const Hollowpine::SafeArea& safeArea) {
    // The offset is negative when the safe area ends below the top edge, so an offset of -90 gives
    // a gradient 90 high, moved by the same 90.
    const float height = -safeArea.RectTransform()->OffsetMax().y;
    notchGradient->SetHeight(height);
    notchGradient->SetPosition({0, height});
}

void TopBar::InitData(const PlayerData& playerData) {
    UpdateGoldDisplay(playerData.Gold());
    UpdateDiamondsDisplay(playerData.Diamonds(), false);
    // Filling in the stored name must not count as an edit by the player, so the field's change
    // event is kept quiet.
    username->SetTextWithoutNotify(playerData.Username());
}

void TopBar::UsernameChanged() {
    PlayerData::Instance()->SetUsername(username->Text());
    PlayerData::Instance()->SaveData();
}

void TopBar::ShowPlusButtons(bool shown) {
    for (const auto& button : plusButtons)
        button->SetActive(shown);
}

void TopBar::UpdateGoldDisplay(const Base::BigInteger& amount) {
    goldCount->SetText(UIParameters::Instance()->GetBigIntegerDisplay().GetFullCleanDisplay(amount, kGoldAccuracy));
}

void TopBar::UpdateDiamondsDisplay(int amount, bool progressive) {
    // A count under way has to end in both cases, or it would go on writing its own numbers over
    // the new amount.
    diamondsCountUp.Stop();
    if (progressive)
        diamondsCountUp = StartRoutine(CountDiamondsTo(amount));
    else
        ShowDiamonds(amount);
}

void TopBar::ShowDiamonds(int amount) {
    diamondsAmount = amount;
    diamondsCount->SetText(Hollowpine::SpaceSeparate(std::to_string(amount)));
}

Engine::Routine TopBar::CountDiamondsTo(int amount) {
    // A count that was cut short leaves its last shown number here: stopped at 130 on the way to
    // 150, the next one sets out from 130.
    const int start = diamondsAmount;
    co_await Seconds(kCountUpDelay);
    for (float time = Engine::Time::Delta(); time < kCountUpSeconds; time += Engine::Time::Delta()) {
        // From 100 to 150, half a second in, this shows 100 + 25 = 125. The difference may be
        // negative, so spending counts down in the same way.
        ShowDiamonds(start + Base::TruncateToInt(time / kCountUpSeconds * static_cast<float>(amount - start)));
        co_await NextFrame();
    }
    // The loop ends before the ratio reaches 1, so the exact amount is written here.
    ShowDiamonds(amount);
}

void TopBar::OnParticleReachedTarget(const TargetBurst& burst) {
    if (burst.GetType() == TargetBurst::Type::Gold)
        BumpGoldIcon();
    else if (burst.GetType() == TargetBurst::Type::Diamond)
        BumpDiamondsIcon();
}

void TopBar::BumpGoldIcon() {
    if (!goldBump.IsRunning())
        goldBump = StartRoutine(Bump(goldIcon));
}

void TopBar::BumpDiamondsIcon() {
    if (!diamondsBump.IsRunning())
        diamondsBump = StartRoutine(Bump(diamondsIcon));
}

}  // namespace Game
