/*
 * Runs the rune tutorial that follows the first time travel, and then hands over to the metagoal.
 * The box first sends the player to the runes page, then hides while a rune is upgraded, and ends
 * once no popup is in the way. Each stage is started by an event that the stage before it
 * subscribed to, and StopRuneTutorial can undo them from any point.
 */
#include "Game/UI/Tutorial/UIDialogBox.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Storage/Preferences.h"
#include "Game/Popups/PopupManager.h"
#include "Game/UI/Pages/PagesPanel.h"
#include "Game/UI/Runes/Page_Runes.h"
#include "Game/UI/Runes/UIRuneFrame.h"
#include "Game/UI/Tutorial/UIFocusArrow.h"
#include "Game/UI/Tutorial/UI_FTUEMetagoal.h"
#include "QZR/Localization/Localization.h"

namespace Game {

namespace {

Page_Runes& RunesPage() {
    return *PagesPanel::Instance()->GetPageAtIndex(PagesPanel::kRunesPage).As<Page_Runes>();
}

void PointAtRunesSlot(bool points) {
    BottomBarSlot& slot = *RunesPage().GetBottomBarSlot();
    slot.SetArrowFrameVisibility(points);
    if (points)
        slot.GetUIFocusArrow()->EnableForcedVisibility(true);
    else
        slot.GetUIFocusArrow()->DisableForcedVisibility();
}

}  // namespace

bool UIDialogBox::IsInMetagoalFTUE() {
    return UI_FTUEMetagoal::IsVisible();
}

// The presence of the key is the flag; its value is not read.
bool UIDialogBox::UpgradeRuneDone() {
    return Engine::Preferences::HasKey(UPGRADE_RUNE_KEY);
}

void UIDialogBox::SetUpgradeRuneDone(bool done) {
    if (done)
        Engine::Preferences::SetInt(UPGRADE_RUNE_KEY, 1);
    else
        Engine::Preferences::DeleteKey(UPGRADE_RUNE_KEY);
}

void UIDialogBox::StartUpgradeRuneFTUE() {
    isInRuneFTUE = true;
    StartRoutine(RunRuneTutorial());
}

Engine::Routine UIDialogBox::RunRuneTutorial() {
    // The runes page and its slot are used below, so the pages have to be initialised first.
    co_await Until([] { return PagesPanel::Instance()->AllPageInitialized(); });
    animator->Play("Show");
    SetDisplay(Display::PetArtLock, QZR::Localization::Localize(keyIDUpgradeRune));
    ftueButtonStatistics->SetActive(false);
    ftueTempBoosts->SetActive(false);

    // Removing first keeps a second start from subscribing the handler twice.
    PagesPanel::onPageIndexChanged.Remove(this, &UIDialogBox::OnRuneTutorialPageChanged);
    PagesPanel::onPageIndexChanged.Add(this, &UIDialogBox::OnRuneTutorialPageChanged);
    PagesPanel::Instance()->LockAllAndFocusPage(PagesPanel::kRunesPage);
    PointAtRunesSlot(true);
}

void UIDialogBox::OnRuneTutorialPageChanged(int pageIndex) {
    if (pageIndex != PagesPanel::kRunesPage)
        return;
    PagesPanel::onPageIndexChanged.Remove(this, &UIDialogBox::OnRuneTutorialPageChanged);
    animator->Play("Hide");
    ToggleBackground(false);
    // Set directly and not through SetDisplay, so no display event is raised here.
    currentDisplay = Display::None;
    PagesPanel::Instance()->LockAll();
    PointAtRunesSlot(false);
    RunesPage().FocusFirstUpgradableRune();
    RunesPage().RefreshAutoUpgradeButton();
    UIRuneFrame::onRuneLevelChanged.RemoveAll(this);
    UIRuneFrame::onRuneLevelChanged.Add(this, &UIDialogBox::OnRuneLevelChanged);
}

void UIDialogBox::OnRuneLevelChanged() {
    UIRuneFrame::onRuneLevelChanged.RemoveAll(this);
    // An open popup puts off the ending until a popup closes.
    if (PopupManager::Instance()->AnyPopupVisible())
        Popup::onPopupClosed.Add(this, &UIDialogBox::EndRuneTutorial);
    else
        EndRuneTutorial();
}

// Only a finished tutorial leads on to the metagoal; a deleted profile goes through
// StopRuneTutorial alone.
void UIDialogBox::EndRuneTutorial() {
    StopRuneTutorial();
    StartMetagoalFTUE();
}

void UIDialogBox::StopRuneTutorial() {
    // RemoveAll would also drop OnPageShown, which listens to the same event for the time travel
    // step.
    PagesPanel::onPageIndexChanged.Remove(this, &UIDialogBox::OnRuneTutorialPageChanged);
    UIRuneFrame::onRuneLevelChanged.RemoveAll(this);
    // EndRuneTutorial may have been waiting for this event; left in place, it would run again at
    // the next popup that closes.
    Popup::onPopupClosed.RemoveAll(this);
    PointAtRunesSlot(false);
    PagesPanel::Instance()->Unlocked();
    PagesPanel::Instance()->HidePages(true);
    isInRuneFTUE = false;
    RunesPage().SetFocusArrowVisibility(false);
    RunesPage().RefreshAutoUpgradeButton();
}

void UIDialogBox::StartMetagoalFTUE() {
    Engine::Scene::FindFirst<UI_FTUEMetagoal>()->Show();
}

}  // namespace Game
