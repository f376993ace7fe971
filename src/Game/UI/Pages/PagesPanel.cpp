/*
 * Builds the pages and their slots from templates and moves them in two independent ways: the
 * routine in `scroll` slides the strip sideways, the one in `showHide` raises or lowers it. Slot
 * clicks, popups and time travels arrive as events and lead to these movements. Restarting a
 * routine on its handle replaces the movement under way, and the new one sets out from the
 * position it finds. The pages must exist before an index is used, so GoToPage, SetPage and
 * ShowPages call InitPages first.
 */
#include "Game/UI/Pages/PagesPanel.h"

#include "Base/Maths.h"
#include "Engine/Assets/Template.h"
#include "Engine/Time.h"
#include "Engine/UI/Controls/ScrollView.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Core/GameManager.h"
#include "Game/Core/Touch/TouchManager_Orbix.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Events/TLE_FTUEevents.h"
#include "Game/Popups/Metagoals/Popup_Metagoal.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/Shop/Popup_HC_Offer.h"
#include "Game/Popups/Shop/Popup_TLECurrency_Offer.h"
#include "Game/UI/Events/UI_Frame_TLE.h"
#include "Game/UI/Shop/Page_Shop.h"
#include "Game/UI/Shop/PiggyBankFeedback.h"
#include "Game/UI/Tutorial/UIFocusArrow.h"
#include "Hollowpine/Extensions/CanvasGroupExtensions.h"

namespace Game {

namespace {

constexpr float kOverlayAlpha = 0.5f;
// Below 0, so that a finished fall rests a tenth of the parent's height under its bottom edge,
// with vertical anchors from -1.1 to -0.1.
constexpr float kHiddenLerp = -0.1f;
// Compared with a squared distance, so the limit is about 0.97 of a page. At position 2.5 pages 2
// and 3 both show their effects; at 2 the neighbours, a full page away, do not.
constexpr float kVisibleDistanceSquared = 0.95f;  // in page widths

}  // namespace

REGISTER(PagesPanel)

void PagesPanel::OnEnable() {
    // Each event added here needs its RemoveAll in OnDisable. The lambdas have no name to be
    // removed by, only the owner they are added with.
    BottomBarSlot::onSlotClicked.Add(this, &PagesPanel::OnSlotClicked);
    Page::onPageClosing.Add(this, &PagesPanel::Close);
    GameManager::onGameLoaded.Add(this, &PagesPanel::OnGameLoaded);
    GameManager::onTimeTravelStarted.Add(this, &PagesPanel::OnTimeTravelStarted);
    GameManager::onTimeTravel.Add(this, &PagesPanel::CloseSilently);
    GameManager::onOfflineEarningsGet.Add(this, &PagesPanel::Close);
    Page_Shop::onFTUEDailyDealPurchased.Add(this, [this](auto&&...) { Close(); });
    // Milestones are collected by a time travel, so their claim leads to its page. The strip is put there first, so
    // that it rises on that page rather than sliding across the others on the way up.
    Popup_Metagoal::onMetagoalRewardClaimed.Add(this, [this](const MetagoalRewardData&) {
        SetPage(kTimeTravelPage);
        GoToPage(kTimeTravelPage, false);
    });
    PlayerData::onPlayerDataDeleted.Add(this, &PagesPanel::CloseSilently);
    PiggyBankFeedback::onPiggyBankFeedbackClicked.Add(this, &PagesPanel::OpenShop);
    UI_Frame_TLE::onTLEFrameClicked.Add(this, &PagesPanel::OpenShop);
    // What these popups sell on the main screen flies to the event's frame.
    Popup::onPopupOpening.Add(this, [](Popup& popup) {
        if (dynamic_cast<Popup_TLECurrency_Offer*>(&popup) || dynamic_cast<Popup_HC_Offer*>(&popup))
            UI_Frame_TLE::onTLEFrameVisible.Raise();
    });
    TLE_FTUEevents::onTLE_FTUEStateChanged.Add(this, &PagesPanel::OnTLE_FTUEStateChanged);
}

void PagesPanel::OnDisable() {
    BottomBarSlot::onSlotClicked.RemoveAll(this);
    Page::onPageClosing.RemoveAll(this);
    GameManager::onGameLoaded.RemoveAll(this);
    GameManager::onTimeTravelStarted.RemoveAll(this);
    GameManager::onTimeTravel.RemoveAll(this);
    GameManager::onOfflineEarningsGet.RemoveAll(this);
    Page_Shop::onFTUEDailyDealPurchased.RemoveAll(this);
    Popup_Metagoal::onMetagoalRewardClaimed.RemoveAll(this);
    PlayerData::onPlayerDataDeleted.RemoveAll(this);
    PiggyBankFeedback::onPiggyBankFeedbackClicked.RemoveAll(this);
    UI_Frame_TLE::onTLEFrameClicked.RemoveAll(this);
    Popup::onPopupOpening.RemoveAll(this);
    TLE_FTUEevents::onTLE_FTUEStateChanged.RemoveAll(this);
}

// The event's tutorial walks the player to the shop, and holds the strip still until its pet is bought.
void PagesPanel::OnTLE_FTUEStateChanged(TLE_FTUEState state) {
    if (state == TLE_FTUEState::SHOP_MENU) {
        OpenShop();
        scrollRect->SetEnabled(false);
    } else {
        scrollRect->SetEnabled(state != TLE_FTUEState::BUY_PET);
    }
}

void PagesPanel::OnDestroy() {
    // These flags are static and would otherwise carry over to the next panel.
    pagesVisible = false;
    droppedForTimeTravel = false;
}

// Late, so that the key that lowers the pages has not also opened the quit confirmation. A popup over the pages,
// also one that is closing or that the key has just closed, takes the key for itself.
void PagesPanel::LateUpdate() {
    const PopupManager& popups = *PopupManager::Instance();
    if (Engine::Input::WasKeyPressed(Engine::Key::Back) && PagesInView() && !popups.AnyPopupVisible() &&
        !popups.TookBackKeyThisFrame())
        Close();
    if (pagesVisible)
        CheckSetPagesVFXVisibility();
}

void PagesPanel::OnGameLoaded() {
    InitPages();
    // Changes no value, but applies the stored one to the anchors and the overlay.
    SetShowHideLerp(showHideLerp);
    // The index outlives the scene, and the strip must agree with it.
    SetHorizontalPosition(PositionOf(currentPageIndex));
}

void PagesPanel::OnTimeTravelStarted() {
    droppedForTimeTravel = true;
    // Takes the strip out of view at once, without the falling curve. pagesVisible stays set, so
    // the later CloseSilently still gets past the check in HidePages.
    SetShowHideLerp(0);
}

void PagesPanel::InitPages() {
    // Makes repeated calls harmless, which the methods that call this as a precaution count on.
    if (!pages.empty())
        return;
    // Makes the content as many parent widths wide as there are pages: six templates give anchors
    // from 0 to 6.
    pagesScrollContent->SetAnchor({{0, 0}, {static_cast<float>(pageTemplates.size()), 1}});
    for (const auto& pageTemplate : pageTemplates)
        AddPage(*pageTemplate);
    _allPageInitialized = true;
    pagesVisible = false;
    Hollowpine::Deactivate(*canvasGroup, 0);
    OnInitialized.Raise();
}

void PagesPanel::AddPage(const Engine::Template& pageTemplate) {
    const int index = static_cast<int>(pages.size());
    Page& page = pageTemplate.InstantiateOnce<Page>(pagesScrollContent->Owner());
    pages.emplace_back(page);
    BottomBarSlot& slot = slotTemplate->Instantiate<BottomBarSlot>(bottomBar);
    bottomBarSlots.emplace_back(slot);
    // The first place in the bar is left to what already stands there.
    slot.Owner().SetSiblingIndex(index + 1);
    slot.Owner().SetName(fmt::format("BottomBarSlot_{}", index));
    // Must come before InitPage, since a page may lock or unlock its slot there, as EmptyPage
    // does.
    page.SetBottomBarSlot(slot);
    page.InitPage(index);
    page.RefreshVFXVisibility(false, true);
}

Engine::Ref<Page> PagesPanel::GetPageAtIndex(int index) const {
    return index >= 0 && index < std::ssize(pages) ? pages[index] : Engine::Ref<Page>();
}

int PagesPanel::IndexOf(const std::type_info& type) const {
    for (int index = 0; index < std::ssize(pages); ++index) {
        // Through the reference typeid gives the class of the page itself, so a page of a derived
        // class does not match its base.
        if (const Page& page = *pages[index]; typeid(page) == type)
            return index;
    }
    return -1;
}

void PagesPanel::OnSlotClicked(const BottomBarSlot& slot) {
    if (slot.Locked())
        return;
    const auto found = std::ranges::find(bottomBarSlots, &slot, &Engine::Ref<BottomBarSlot>::Get);
    if (const int index = static_cast<int>(found - bottomBarSlots.begin()); index != currentPageIndex) {
        // Pages in sight slide to the new one. While they are down the strip jumps, so that it
        // rises on the right page.
        if (pagesVisible)
            GoToPage(index, true);
        else
            SetPage(index);
    }
    if (!slot.Selected())
        RestartRoutine(showHide, Hide(true));
    else if (!pagesVisible)
        ShowPages();
}

void PagesPanel::GoToPage(int pageIndex, bool fromClick) {
    InitPages();
    SetCurrentPageIndex(pageIndex);
    // The index is already set here, so the OnSlotClicked that follows from this click finds
    // nothing to change and only sees to the height of the pages.
    if (BottomBarSlot& slot = *bottomBarSlots[currentPageIndex]; !fromClick && !slot.Selected())
        slot.Click();
    RestartRoutine(scroll, ScrollToCurrentPage());
}

void PagesPanel::SetPage(int pageIndex) {
    InitPages();
    // Raised while CurrentPageIndex() still gives the old page, unlike in a slide, where the index
    // has changed by then. An index outside the strip throws here, before the clamp below could
    // correct it.
    onGoingToPage.Raise(*pages.at(pageIndex));
    // A slide left running would pull the strip away from the page set here.
    scroll.Stop();
    SetCurrentPageIndex(pageIndex);
    SetHorizontalPosition(PositionOf(currentPageIndex));
}

void PagesPanel::OpenShop() {
    SetPage(kShopPage);
    if (BottomBarSlot& slot = *bottomBarSlots[kShopPage]; !slot.Selected())
        slot.Click();
    // A slot that is selected already gets no click, so the pages may still be down.
    if (!pagesVisible)
        ShowPages();
}

float PagesPanel::PositionOf(int index) const {
    // Spreads the pages evenly from 0 to 1: with six, page 2 lies at 2 / 5 = 0.4. Needs at least
    // two templates, as LastIndex() is the divisor.
    return static_cast<float>(index) / static_cast<float>(LastIndex());
}

void PagesPanel::SetCurrentPageIndex(int index) {
    index = Base::Clamp(index, 0, LastIndex());
    // Stores the new index and compares the old one in one step, so listeners hear only real
    // changes and can already read the new value.
    if (std::exchange(currentPageIndex, index) != index)
        onPageIndexChanged.Raise(index);
}

void PagesPanel::SetHorizontalPosition(float position) {
    // Both are set together, because the next slide starts from horizontalPosition and not from
    // what the scroll view reports.
    horizontalPosition = position;
    scrollRect->SetHorizontalNormalizedPosition(position);
}

Engine::Routine PagesPanel::ScrollToCurrentPage() {
    onGoingToPage.Raise(*pages[currentPageIndex]);
    // Ends the scroll view's own glide after a drag, which would work against the curve.
    scrollRect->StopMovement();
    const float start = horizontalPosition;
    for (float time = 0; time < goToPageCurve.Duration();) {
        // Time advances before the curve is read, so the last pass reads it at or beyond its end:
        // with a curve of 1 second and frames of 0.4, at 0.4, 0.8 and 1.2.
        time += Engine::Time::Delta();
        SetHorizontalPosition(Base::LerpUnclamped(start, PositionOf(currentPageIndex), goToPageCurve.Evaluate(time)));
        co_await NextFrame();
    }
    // Not reached by a slide that was stopped or restarted on its way.
    onPageDisplayed.Raise(*pages[currentPageIndex]);
}

void PagesPanel::ShowPages() {
    InitPages();
    RestartRoutine(showHide, Show());
}

void PagesPanel::HidePages(bool fireEvent) {
    if (!pagesVisible || _isLocked)
        return;
    // OnSlotClicked reads Selected() to choose between raising and lowering, so no slot may stay
    // selected once the pages go down.
    BottomBarSlot::UnselectAll();
    RestartRoutine(showHide, Hide(fireEvent));
}

Engine::Routine PagesPanel::Show() {
    onGoingToPage.Raise(*pages[currentPageIndex]);
    // Set before onShowPages is raised, so that a listener asking PagesVisible() gets the new
    // answer.
    pagesVisible = true;
    droppedForTimeTravel = false;
    onShowPages.Raise(currentPageIndex);
    Hollowpine::Activate(*canvasGroup);
    onPageVisible.Raise();

    // Starting from the present height lets a rise take over from an unfinished fall without a
    // jump.
    const float start = showHideLerp;
    for (float time = 0; time < showPagesCurve.Duration();) {
        time += Engine::Time::Delta();
        SetShowHideLerp(Base::LerpUnclamped(start, 1, showPagesCurve.Evaluate(time)));
        co_await NextFrame();
    }
    CheckSetPagesVFXVisibility();
    onPagesShown.Raise(currentPageIndex);
}

Engine::Routine PagesPanel::Hide(bool fireEvent) {
    pagesVisible = false;
    droppedForTimeTravel = false;
    if (fireEvent)
        onHidePages.Raise(currentPageIndex);
    else if (const auto touch = TouchManager_Orbix::Instance())
        // No one hears a silent hide, yet the world must feel fingers again. The time travel's reset lowers the pages
        // this way, and the touch manager may well have looked at them before, while they were still up.
        touch->CheckSetTouchZones();

    const float start = showHideLerp;
    for (float time = 0; time < hidePagesCurve.Duration();) {
        time += Engine::Time::Delta();
        // The curve runs from 1 down to 0, hence the hidden end comes first. From a start of 1, a
        // curve value of 0.5 gives -0.1 + 1.1 * 0.5 = 0.45.
        SetShowHideLerp(Base::LerpUnclamped(kHiddenLerp, start, hidePagesCurve.Evaluate(time)));
        co_await NextFrame();
    }
    // Left until the fall is over, so that the pages stay drawn on their way down. A rise that
    // cuts in skips both steps.
    Hollowpine::Deactivate(*canvasGroup, 0);
    SetPagesVFXVisibility(false);
}

void PagesPanel::SetShowHideLerp(float value) {
    showHideLerp = value;
    // The clamp is for values outside 0 to 1, such as kHiddenLerp. At 0.5 the overlay has alpha
    // 0.25 and the viewport spans -0.5 to 0.5, its upper half in view.
    blackOverlay->SetAlpha(Base::Clamp01(value) * kOverlayAlpha);
    pagesViewport->SetAnchors({0, value - 1}, {1, value});
}

void PagesPanel::SetPagesVFXVisibility(bool visible) {
    for (const auto& page : pages)
        page->RefreshVFXVisibility(visible, true);
}

void PagesPanel::CheckSetPagesVFXVisibility() {
    const float position = scrollRect->HorizontalNormalizedPosition() * static_cast<float>(LastIndex());
    for (const auto& page : pages) {
        const float distance = position - static_cast<float>(page->PageIndex());
        page->RefreshVFXVisibility(distance * distance < kVisibleDistanceSquared, false);
    }
}

void PagesPanel::LockAllAndFocusPage(int index) {
    InitPages();
    for (const auto& page : pages) {
        // An index that belongs to no page leaves every slot locked.
        if (page->PageIndex() == index)
            page->GetBottomBarSlot()->Unlock();
        else
            page->GetBottomBarSlot()->Lock();
    }
    scrollRect->horizontal = false;
    // Makes HidePages return early until Unlocked() is called.
    _isLocked = true;
}

void PagesPanel::LockAll() {
    // Touches neither scrolling nor _isLocked, and does nothing before the slots are built.
    for (const auto& slot : bottomBarSlots) {
        slot->Lock();
        slot->GetUIFocusArrow()->SetVisibility(false);
    }
}

void PagesPanel::Unlocked() {
    // Opens every slot, whatever lock a page had set on its own. The arrows hidden by LockAll are
    // not brought back here.
    for (const auto& slot : bottomBarSlots)
        slot->Unlock();
    scrollRect->horizontal = true;
    _isLocked = false;
}

}  // namespace Game
