/*
 * Lets the player jump to a higher tier for up to three adverts or one diamond purchase. Offer
 * schedules the popup or, if it may not be shown, raises the closing event at once, so listeners
 * can go on in both cases. adNumber and hcPurchase hold what the current opening has earned; the
 * refresh methods draw it and FillGauge animates it. The jump itself waits for
 * ApplyTierAndClosePopup, which picks the tier, adds the shards, makes the new world and raises
 * the closing event.
 */
#include "Game/Popups/TierSkip/Popup_TierSkip.h"

#include "Base/Log.h"
#include "Base/Maths.h"
#include "Base/Text.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Time.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Core/GameManager.h"
#include "Game/Core/TimeSkip/TimeSkipManager.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/GameProgressionData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Data/WorldData.h"
#include "Game/Effects/UISquareGlowDrawer.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/PopupPriority.h"
#include "Game/Shop/DiamondPayment.h"
#include "Game/UI/Widgets/UI_HCButton.h"
#include "Game/World/WorldManager.h"
#include "Hollowpine/Extensions/BigIntegerExtensions.h"
#include "Hollowpine/Extensions/StringExtensions.h"
#include "QZR/Localization/Localization.h"

namespace Game {

REGISTER(Popup_TierSkip)

namespace {

// Adverts reach the first three steps of the gauge; the diamond purchase fills it to the fourth.
constexpr int kSteps = 4;
constexpr int kMostAdverts = 3;
constexpr int kLastStepAdverts = 5;  // what the fourth label shows

const GameParametersData& Parameters() {
    return *DesignData().GetGameParametersData();
}

void SetAdvertsWatched(int count) {
    Engine::Preferences::SetInt(GameParametersData::pp_tierSkipAdsNumber, count);
}

}  // namespace

void Popup_TierSkip::Offer() {
    const bool offered =
        StatisticsData::Instance()->HighestTierReached() >= Parameters().minimumTierReachForSkipPopup &&
        !TimeSkipManager::FTUECanBeShown();
    if (!offered) {
        // A real closing reports 0 to 3 adverts, so -1 tells listeners that no popup was opened.
        onTierSkipPopupClosed.Raise(-1, 0);
        return;
    }
    Base::Log::Info("[TierSkip] request popup called");
    PopupManager::Instance()->ScheduleOpeningSlot(PopupPriority::Popup_TierSkip, [] {
        Base::Log::Info("[TierSkip] Opening popup 'tierSkip'!");
        // A new opening starts from no advert, whatever the last one left.
        PopupManager::Instance()->OpenPopup<Popup_TierSkip>().FirstInit();
    });
}

void Popup_TierSkip::FirstInit() {
    Popup::FirstInit();
    adNumber = 0;
    hcPurchase = false;
    // Without this reset, the guard in ApplyTierAndClosePopup would block the jump of a later
    // opening.
    applied = false;
    RefreshDisplay(0, true);
}

void Popup_TierSkip::OnLocalizationChanged() {
    Popup::OnLocalizationChanged();
    tierLocaText = QZR::Localization::Localize(tierKeyID);
    goToTierLocaText = QZR::Localization::Localize(goToTierKeyID);
}

std::string Popup_TierSkip::TierText(int tier) const {
    return Base::Replace(tierLocaText, "%tier%", Hollowpine::SpaceSeparate(std::to_string(tier)));
}

std::string Popup_TierSkip::GoToTierText(int tier) const {
    return Base::Replace(goToTierLocaText, "%tier%", std::to_string(tier));
}

void Popup_TierSkip::ShowPopup(bool forceAnimation) {
    Initialize();
    Popup::ShowPopup(forceAnimation);
    squaresVFX->Play();
}

// Runs at every showing, so the listening flag keeps the advert handler from being added twice;
// OnDisable clears both together. The larger of the two advert counts is drawn.
void Popup_TierSkip::Initialize() {
    if (!listening) {
        AdsManager::onRewardedAdClosed.Add(this, &Popup_TierSkip::OnRewardedAdClosed);
        listening = true;
    }
    // A re-show, after a popup over this one has closed, keeps what this opening has bought.
    if (hcPurchase)
        RefreshDisplayHCSpent();
    else
        RefreshDisplay(std::max(adNumber, GameParametersData::TierSkipAdsNumber()), true);
}

void Popup_TierSkip::OnDisable() {
    Popup::OnDisable();
    AdsManager::onRewardedAdClosed.RemoveAll(this);
    listening = false;
}

void Popup_TierSkip::EndHidePopup() {
    squaresVFX->Stop();
    Popup::EndHidePopup();
}

void Popup_TierSkip::StyleStep(Engine::Label& label, bool current, Base::Color color) const {
    label.SetFontSize(static_cast<float>(current ? currentFontSize : otherFontSize));
    label.SetColor(current ? color : Base::kWhite);
}

// Draws the state reached by adverts. With initialization the gauge is put straight in place;
// without it, the count is stored and the gauge moves. It clears hcPurchase, so it must not run
// once diamonds are spent.
void Popup_TierSkip::RefreshDisplay(int adverts, bool initialization) {
    Base::Log::Info("Popup_TierSkip : adnumber : {}", adverts);
    hcPurchase = false;
    // A reset count of -1 becomes 0 and anything above 3 becomes 3, which keeps it a valid index
    // into the four labels.
    adNumber = std::clamp(adverts, 0, kMostAdverts);
    const GameParametersData& parameters = Parameters();

    hcButton->Owner().SetActive(true);
    const bool adsRemoved = PlayerData::Instance()->AdsRemoved();
    // The price list needs an entry for each count from 0 to 3: after two adverts the third entry
    // applies. Players with adverts removed get the last entry whatever the count.
    hcButton->SetPrice(hcPrices.at(adsRemoved ? hcPrices.size() - 1 : static_cast<size_t>(adNumber)));
    hcButton->SetText(GoToTierText(GameParametersData::GetTierByPercent(hcSkipPercent)));
    maximumTierCountText->SetText(
        Hollowpine::SpaceSeparate(std::to_string(StatisticsData::Instance()->HighestTierReached())));

    // With two adverts watched, the first two marks are on and the third is off.
    for (int step = 0; step < kMostAdverts; ++step)
        checkmarks[step]->SetActive(adNumber > step);

    const bool moreAdverts = adNumber < kMostAdverts;
    adButtonRect->Owner().SetActive(moreAdverts);
    removeAdsBanner->SetActive(moreAdverts && !adsRemoved);
    if (moreAdverts) {
        // Places the button where the gauge will stand after the next advert. With one watched and
        // a step of 0.25, that is 0.5.
        const float height = static_cast<float>(adNumber + 1) * anchorStep;
        adButtonRect->SetAnchors({0, height}, {1, height});
        adButtonText->SetText(GoToTierText(parameters.GetTierByAdsNumber(adNumber + 1)));
    }
    // Label 0 belongs to one advert, so the label at adNumber is the next goal. After three
    // adverts it is the last one, in its own colour.
    for (int step = 0; step < kSteps; ++step)
        StyleStep(*tierCounts[step], step == adNumber, step == kSteps - 1 ? lastStepColor : currentColor);
    closeText->SetText(QZR::Localization::Localize(adNumber > 0 ? closeMiddleKeyID : closeDefaultKeyID));

    if (initialization) {
        // A fill still running would overwrite the position set below.
        gauge.Stop();
        for (int step = 0; step < kSteps - 1; ++step)
            tierCounts[step]->SetText(TierText(parameters.GetTierByAdsNumber(step + 1)));
        tierCounts[kSteps - 1]->SetText(TierText(parameters.GetTierByAdsNumber(kLastStepAdverts)));
        fillRect->SetAnchorMax({1, static_cast<float>(adNumber) * anchorStep});
        fillImage->SetColor(Base::kWhite);
        return;
    }
    // Openings and re-shows have returned above, so the count is stored only when an advert is
    // added.
    SetAdvertsWatched(adNumber);
    RestartRoutine(gauge, FillGauge(adNumber));
}

void Popup_TierSkip::OnRewardedAdClosed(AdsManager::AdType type, bool rewarded) {
    // After a purchase another refresh would clear hcPurchase and lose the paid tier, so such
    // adverts are ignored, as are those after the jump or the third step.
    if (type == AdsManager::AdType::TierSkip && rewarded && !hcPurchase && !applied && adNumber < kMostAdverts)
        RefreshDisplay(adNumber + 1, false);
}

void Popup_TierSkip::OnHCButtonClicked() {
    DiamondPayment::Of(*this).Arm(hcButton->Price(), [this](int price) {
        // Checked when the payment calls back and not at the click, so a second call, or one after
        // the jump, spends nothing.
        if (hcPurchase || applied)
            return;
        PlayerData::Instance()->SpendDiamonds(price, "popup_purchase_tier_skip");
        PlayerData::Instance()->SaveData();
        hcPurchase = true;
        RefreshDisplayHCSpent();
    });
}

// Draws the paid state, both after the purchase and on a re-show. On a re-show the gauge may
// already be full; the colour, the effect and the fill events still run again.
void Popup_TierSkip::RefreshDisplayHCSpent() {
    maximumTierCountText->SetText(
        Hollowpine::SpaceSeparate(std::to_string(StatisticsData::Instance()->HighestTierReached())));
    for (const auto& checkmark : checkmarks)
        checkmark->SetActive(true);
    adButtonRect->Owner().SetActive(false);
    removeAdsBanner->SetActive(false);
    hcButton->Owner().SetActive(false);
    for (const auto& label : tierCounts)
        StyleStep(*label, false, Base::kWhite);
    closeText->SetText(QZR::Localization::Localize(closeCompleteKeyID));
    RestartRoutine(gauge, FillGauge(kSteps));
}

Engine::Routine Popup_TierSkip::FillGauge(int target) {
    onTierSkipPopupFillStart.Raise();
    const float duration = fillAnimCurve.Duration();
    // Starts from where the fill stands, so a restart does not jump. From 0.25 to 0.5, a curve
    // value of 0.4 gives 0.35.
    const float start = fillRect->AnchorMax().y;
    const float end = static_cast<float>(target) * anchorStep;
    for (float time = 0; time < duration;) {
        time += Engine::Time::Delta();
        const float along = fillAnimCurve.Evaluate(time);
        fillRect->SetAnchorMax({1, start + (end - start) * along});
        fillImage->SetColor(Base::Lerp(fillColor, Base::kWhite, along));
        co_await NextFrame{};
    }
    // The last step may overshoot the duration and the curve need not end at 1, so the exact end
    // is set here. A curve of zero length comes straight to this line.
    fillRect->SetAnchorMax({1, end});
    fillImage->SetColor(Base::kWhite);
    fillVFXRect->SetAnchors({0.5f, end}, {0.5f, end});
    fillVFX->StopAndClear();
    fillVFX->Play();
    // A restart part-way raises the start event again, so listeners can get two starts before one
    // end.
    onTierSkipPopupFillEnd.Raise();
}

void Popup_TierSkip::ApplyTierAndClosePopup() {
    // However often the cross or the back key is pressed, one opening makes one jump.
    if (applied)
        return;
    applied = true;
    const GameParametersData& parameters = Parameters();
    // A purchase outranks the adverts. Closing with neither still jumps, to the tier given for
    // zero adverts.
    const int target =
        hcPurchase ? GameParametersData::GetTierByPercent(hcSkipPercent) : parameters.GetTierByAdsNumber(adNumber);
    const Base::BigInteger shards = DesignData().GetGameProgression()->ComputeShardsEarningsPerTier(1, target);
    const GameManager& hub = *GameManager::Instance();
    Base::BigInteger granted = shards;
    // An extra below 1 percent leaves the shards as they are. The factor applies afterwards in
    // either case: 100 shards without an extra and a factor of 2 add 200.
    if (const int extra = hub.ShardEarningsExtraPercent(); extra >= 1)
        granted = Hollowpine::PlusPercent(shards, extra);
    PlayerData::Instance()->AddShards(granted * hub.GetShardFactor());

    // The tier count is set to the target before the new world is created.
    WorldData::Instance()->SetTierCount(target);
    WorldManager::Instance()->CreateWorld(-1);
    // Kept for the event, because adNumber is reset before it is raised.
    const int watched = adNumber;
    adNumber = -1;
    SetAdvertsWatched(-1);
    HidePopup();
    // Reports the shards before the extra percentage and the factor, not the sum added to the
    // player. Listeners run last, when the world has been made and the hide has been requested.
    onTierSkipPopupClosed.Raise(watched, shards);
}

}  // namespace Game
