/*
 * Shows one calendar day and pays it out. Init binds the day's rewards to the slots, SetStatus
 * switches the panel's look and runs the countdown only while the next day is awaited, and
 * CollectRewards grants the rewards, saves, then tells the listeners. Eggs take a path of their
 * own: they are gathered first, shown through an event, and added to the pets last. When the day
 * also unlocks a pet, a listener outside the panel holds the egg display back until the unlock
 * popup closes.
 */
#include "Game/Popups/Calendar/UIDailyConnectionRewardPanel.h"

#include "Base/Log.h"
#include "Base/Maths.h"
#include "Base/Text.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Time.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Events/TLEManager.h"
#include "Game/Meta/Rewards/UIMetaReward.h"
#include "Game/Pets/Reveal/Popup_EggChestOpening.h"
#include "Game/Popups/Popup.h"
#include "Game/UI/UIParameters.h"
#include "Hollowpine/Extensions/BehaviourExtensions.h"
#include "Hollowpine/UI/EnhancedUI.h"
#include "QZR/Localization/Localization.h"

#include <numeric>

namespace Game {
namespace {

using enum MetaRewardType;
using Status = UIDailyConnectionRewardPanel::Status;
using EggRewards = std::vector<EggReward>;
using Snapshots = std::vector<PetData::Snapshot>;

constexpr int kSecondsPerDay = 86400;
// A day with exactly this many rewards has its slots drawn large by Init.
constexpr int kLargeRewardCount = 3;
constexpr int kUnlockBonusEggs = 2;

// The eggs of a day that also unlocked a pet wait for the unlock flow, and outlive the panel meanwhile.
Base::Object eggsDisplayWaiter;

// The two lists run in parallel: entry i of one belongs to entry i of the other, so they must grow
// and be reordered together.
struct DayEggs {
    EggRewards rewards;
    Snapshots snapshots;

    // Keeps one entry a pet. If a day gives 5 eggs of a pet and a chest then draws 3 more, the
    // entry grows to 8 and the first snapshot stays.
    void Merge(EggReward reward) {
        const auto same = std::ranges::find_if(
            rewards, [&](const EggReward& held) { return held.petData->ID() == reward.petData->ID(); });
        if (same != rewards.end()) {
            same->IncreaseEggCount(reward.eggCount);
            return;
        }
        // The snapshot comes first because the next line moves the reward away, and its pet with
        // it.
        snapshots.push_back(reward.petData->GetSnapshot());
        rewards.push_back(std::move(reward));
    }

    // Commons first; rewards of one rarity keep their order, and each keeps its snapshot.
    void SortByRarity() {
        // Sorts positions instead of rewards, so that one order can be applied to both lists.
        // Rarities 2, 0, 2 give the order 1, 0, 2.
        std::vector<size_t> order(rewards.size());
        std::iota(order.begin(), order.end(), 0);
        std::ranges::stable_sort(order, {},
                                 [this](size_t i) { return static_cast<int>(rewards[i].petData->GetRarity()); });
        DayEggs sorted;
        for (const size_t i : order) {
            sorted.rewards.push_back(rewards[i]);
            sorted.snapshots.push_back(snapshots[i]);
        }
        *this = std::move(sorted);
    }

    bool Empty() const { return rewards.empty() && snapshots.empty(); }
};

void ForgetWaitingEggs() {
    Popup::onPopupClosing.RemoveAll(&eggsDisplayWaiter);
}

AT_STARTUP(Engine::Runtime::onShutdown.Add(&ForgetWaitingEggs));

// Holds one batch at a time: a new call replaces the batch still waiting. Only the display is
// delayed, since CollectRewards adds the eggs itself.
void DisplayAfterUnlockFlow(DayEggs eggs) {
    Popup::onPopupClosing.RemoveAll(&eggsDisplayWaiter);
    Popup::onPopupClosing.Add(&eggsDisplayWaiter, [eggs = std::move(eggs)](Popup& popup) {
        // Other popups may close first, the calendar among them, so the listener stays until the
        // unlock flow is the one closing.
        if (popup.GetPopupTypeEnum() != PopupTypeEnum::Popup_PetUnlockFlow)
            return;
        // The raise under way keeps this closure alive after its removal.
        Popup::onPopupClosing.RemoveAll(&eggsDisplayWaiter);
        UIDailyConnectionRewardPanel::onDailyConnectionEggsRewardsDisplay.Raise(eggs.rewards, eggs.snapshots);
    });
}

}  // namespace

REGISTER(UIDailyConnectionRewardPanel)

void UIDailyConnectionRewardPanel::OnCreate() {
    if (!statusImage)
        statusImage = Owner().Get<Engine::Image>();
    eventSystem.Listen({this, &UIDailyConnectionRewardPanel::OnLocalizationChanged});
}

void UIDailyConnectionRewardPanel::OnLocalizationChanged() {
    // The text is rebuilt from the key each time, so it follows a language change. On day 3, "Day
    // %day%" becomes "Day 3".
    dayText->SetText(Base::Replace(QZR::Localization::Localize(dayIDKey), "%day%", std::to_string(day)));
}

void UIDailyConnectionRewardPanel::Init(const DailyConnectionRewardData& dayData) {
    dailyConnectionReward = dayData;
    OnLocalizationChanged();
    const auto& rewards = dailyConnectionReward.rewards;
    const bool isLarge = std::ssize(rewards) == kLargeRewardCount;
    const bool eventLoot = TLEManager::LootActive();
    for (int i = 0; i < std::ssize(rewardSlots); ++i) {
        // Slots beyond the day's rewards are hidden, and so is event currency outside the loot
        // phase, when CollectRewards would not pay it either. With 4 slots and 2 rewards, slots 2
        // and 3 go dark.
        const bool shown = i < std::ssize(rewards) && (!rewards[i].Is(TLECurrency) || eventLoot);
        rewardSlots[i]->Owner().SetActive(shown);
        if (shown)
            rewardSlots[i]->Init(rewards[i], isLarge);
    }
    init = true;
}

void UIDailyConnectionRewardPanel::SetTLEVisible(bool visible) {
    const auto& rewards = dailyConnectionReward.rewards;
    // Stops at the shorter list, as a day may have fewer rewards than the panel has slots, or
    // more.
    for (int i = 0; i < std::ssize(rewardSlots) && i < std::ssize(rewards); ++i) {
        if (!rewards[i].Is(TLECurrency))
            continue;
        rewardSlots[i]->Owner().SetActive(visible);
        if (visible)
            rewardSlots[i]->Init(rewards[i], false);
    }
}

int UIDailyConnectionRewardPanel::ShownRewardCount() const {
    return static_cast<int>(
        std::ranges::count_if(rewardSlots, [](const auto& slot) { return slot->Owner().IsActive(); }));
}

void UIDailyConnectionRewardPanel::SetStatus(Status status) {
    switch (status) {
    case Status::Collectable:
        statusImage->SetSprite(collectable_Sprite);
        CancelCountdown();
        break;
    case Status::Waiting:
        statusImage->SetSprite(notAvailable_Sprite);
        StartCountdown();
        break;
    case Status::Collected:
    case Status::NotAvailable:
        statusImage->SetSprite(notAvailable_Sprite);
        CancelCountdown();
        break;
    default: return;  // a value from nowhere changes nothing
    }
    // Reached only by the four known states, so an unknown value leaves the old state and look
    // whole.
    currentStatus = status;
    collected_Sprite->SetActive(status == Status::Collected);
    for (const auto& slot : rewardSlots)
        slot->SetButtonInteractable(status != Status::Collected);
}

void UIDailyConnectionRewardPanel::StartCountdown() {
    readyInTextobj->SetActive(true);
    // Replaces a countdown already running, so that two never write to the same label.
    Hollowpine::StopAndStartCoroutine(this, countdown, Countdown());
}

void UIDailyConnectionRewardPanel::CancelCountdown() {
    Hollowpine::DestroyCoroutine(this, countdown);
    readyInTextobj->SetActive(false);
}

// The day itself changes when the game counts the next connection, not here.
Engine::Routine UIDailyConnectionRewardPanel::Countdown() {
    const Base::DateTime now = Engine::Time::Now();
    // Seconds left until midnight, from 86400 down to 1. At 22:30:15 the day has used 81015
    // seconds, which leaves 5385.
    float remaining = static_cast<float>(kSecondsPerDay - (now.Hour() * 3600 + now.Minute() * 60 + now.Second()));
    const UIParameters& style = *UIParameters::Instance();
    while (remaining > 0) {
        readyInTextTimeLeft->SetText(
            style.TextYellow(Hollowpine::EnhancedUI::SecondsToColonTimer(static_cast<int>(remaining))));
        co_await NextFrame();
        // The clock is read once, at the start; from there the time left shrinks by frame time
        // alone.
        remaining -= Engine::Time::Delta();
    }
    readyInTextobj->SetActive(false);
}

// Runs in a fixed order: currencies and unlocks at once, then the egg display, the egg counts, the
// saves, and the events last.
void UIDailyConnectionRewardPanel::CollectRewards(int rewardsMultiplier) {
    PlayerData& player = *PlayerData::Instance();
    const bool eventLoot = TLEManager::LootActive();
    DayEggs eggs;
    bool unlockedPet = false;
    for (const MetaReward& reward : dailyConnectionReward.rewards) {
        // The product is formed in 64 bits, since doubling an amount above 1073741823 would
        // overflow an int before it could be capped.
        const int amount = Base::SaturatingAdd(0, int64_t{reward.RewardAmount()} * rewardsMultiplier);
        switch (reward.RewardType()) {
        case HardCurrency: player.AddDiamonds(amount, "popup_daily_connection_reward"); break;
        case Eggs:
            if (const auto pet = reward.GetPetData())
                eggs.Merge(EggReward(pet, amount));
            else
                Base::Log::Error("Day {} of the calendar names pet {}, which does not exist.", day, reward.Index());
            break;
        case RandomEggs:
            if (const auto& chest = reward.EggsProbabilities()) {
                for (EggReward drawn : chest->GenerateEggRewards()) {
                    // The chest is drawn once and its result multiplied, so a doubled day gives
                    // more eggs of the same pets, not a second draw.
                    drawn.MultiplyEggCount(rewardsMultiplier);
                    eggs.Merge(std::move(drawn));
                }
            }
            break;
        case Keys01: player.AddKeys01(amount); break;
        case Keys02: player.AddKeys02(amount); break;
        case Keys03: player.AddKeys03(amount); break;
        case TLECurrency:
            if (eventLoot)
                player.AddTLECurrency(amount, "daily_connection_reward");
            break;
        case UnlockPet: {
            const auto pet = reward.GetPetData();
            if (!pet) {
                Base::Log::Error("Day {} of the calendar names pet {}, which does not exist.", day, reward.Index());
                break;
            }
            // A pet cannot be unlocked twice, so a doubled day adds eggs of it instead. This comes
            // before Unlock so that a snapshot taken here still shows the pet locked.
            if (rewardsMultiplier >= 2)
                eggs.Merge(EggReward(pet, kUnlockBonusEggs));
            if (!pet->IsUnlocked()) {
                pet->Unlock();
                unlockedPet = true;
            }
            break;
        }
        default: Base::Log::Error("Unsupported Meta Reward Type {}", static_cast<int>(reward.RewardType())); break;
        }
    }
    if (eggs.rewards.size() >= 2)
        eggs.SortByRarity();

    if (unlockedPet) {
        // Registered before the flow is triggered, so its closing cannot be missed. The eggs are
        // passed as a copy because the loop below still needs them.
        if (!eggs.Empty())
            DisplayAfterUnlockFlow(eggs);
        Popup_EggChestOpening::onTriggerPetUnlockFlow.Raise();
    } else if (!eggs.Empty()) {
        onDailyConnectionEggsRewardsDisplay.Raise(eggs.rewards, eggs.snapshots);
    }
    // Comes after the display event, so a listener that runs during the raise still finds the old
    // egg counts on the pets.
    for (const EggReward& reward : eggs.rewards)
        reward.ApplyReward("daily_connection_reward");

    SetStatus(Status::Collected);
    player.SetDailyRewardCollected(true);
    player.SaveData();
    StatisticsData& statistics = *StatisticsData::Instance();
    statistics.IncreaseDailyRewardsCollected();
    statistics.SaveData();

    // Raised after both saves, so listeners see the day as collected.
    onDailyConnectionRewardCollected.Raise(*this, dailyConnectionReward.rewards);
    // The flag is true for a multiplier of exactly 2.
    onDailyConnectionRewardCollectedAnalytics.Raise(day, rewardsMultiplier == 2);
}

}  // namespace Game
