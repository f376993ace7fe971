/*
 * Tells different askers whether something covers the world, by asking the popups, pages, adverts
 * and tutorial parts for their present state. AnyPanel is the shared core of AnyVisible, CoverHud
 * and BlockSwipes, which each add tests of their own; BlockTouches keeps a separate list.
 */
#include "Game/UI/Overlays.h"

#include "Game/Core/TimeSkip/TimeSkipManager.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Online/Adverts/AdsManager.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/TimeSkip/Popup_FTUETimeSkip.h"
#include "Game/UI/Pages/PagesPanel.h"
#include "Game/UI/Tutorial/UIDialogBox.h"
#include "Game/UI/Tutorial/UI_FTUEBoss.h"
#include "Game/UI/Tutorial/UI_FTUEMetagoal.h"

namespace Game::Overlays {
namespace {

bool AnyPanel() {
    const auto timeSkip = TimeSkipManager::Instance();
    return AnyPopupOrPage() || UI_FTUEMetagoal::IsVisible() || AdsManager::AnyAdIsDisplaying() ||
           (timeSkip && timeSkip->IsTimeSkipping());
}

}  // namespace

bool AnyVisible() {
    const auto player = PlayerData::Instance();
    return AnyPanel() || UIDialogBox::IsDisplayingSomething() || (player && player->IsTimeTravel());
}

// A scene of its own, such as a test's, may have no popup manager.
bool AnyPopupOrPage() {
    const auto popups = PopupManager::Instance();
    return (popups && popups->AnyPopupVisible()) || PagesPanel::PagesVisible();
}

bool CoverHud() {
    return AnyPanel() || UIDialogBox::IsGuideSpeaking();
}

bool BlockSwipes() {
    return AnyPanel() || UIDialogBox::IsBlockingTouch();
}

bool BlockTouches() {
    // Popups in general, adverts and a running time skip do not count here; of the popups only
    // Popup_FTUETimeSkip is asked about.
    return PagesPanel::PagesVisible() || UI_FTUEBoss::IsVisible() || UI_FTUEMetagoal::IsVisible() ||
           Popup_FTUETimeSkip::IsVisible() || UIDialogBox::IsBlockingTouch();
}

}  // namespace Game::Overlays
