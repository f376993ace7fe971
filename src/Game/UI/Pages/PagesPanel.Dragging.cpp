/*
 * Holds a drag within the pages the player has reached, then turns its release into a slide to one
 * page. The reachable range is worked out afresh from the player's progress on each use.
 * OnBeginDrag's start position serves OnEndDrag, which measures the distance from it.
 */
#include "Game/UI/Pages/PagesPanel.h"

#include "Base/Maths.h"
#include "Engine/UI/Controls/ScrollView.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Pets/Roster/PetsList.h"

namespace Game {

namespace {

int FirstReachablePage() {
    if (PlayerData::Instance()->PageShopUnlocked())
        return PagesPanel::kShopPage;
    return PetsList::Instance()->PetsUnlocked() ? PagesPanel::kPetsPage : PagesPanel::kUpgradesPage;
}

int LastReachablePage() {
    const PlayerData& player = *PlayerData::Instance();
    // The order of the tests matters: unlocked runes open the strip to its end whatever the
    // tutorial state, and only then do the states narrow it.
    if (player.PageRunesUnlocked())
        return PagesPanel::kOnlinePage;
    const FTUEState state = player.CurrentFTUEState();
    if (state == FTUEState::DailyDeal)
        return PagesPanel::kShopPage;
    return state < FTUEState::PerformTimeTravel ? PagesPanel::kUpgradesPage : PagesPanel::kTimeTravelPage;
}

}  // namespace

bool PagesPanel::IsDraggable() const {
    return !pages.empty() && scrollRect->IsEnabled() && scrollRect->horizontal;
}

void PagesPanel::OnBeginDrag(const Engine::PointerEvent& /*event*/) {
    if (!IsDraggable())
        return;
    // A slide still running would go on setting the position under the finger.
    scroll.Stop();
    startDragPosition = pagesScrollContent->AnchoredPosition().x;
}

void PagesPanel::OnDrag(const Engine::PointerEvent& /*event*/) {
    if (!IsDraggable())
        return;
    SetHorizontalPosition(Base::Clamp(scrollRect->HorizontalNormalizedPosition(), PositionOf(FirstReachablePage()),
                                      PositionOf(LastReachablePage())));
}

void PagesPanel::OnEndDrag(const Engine::PointerEvent& /*event*/) {
    if (!IsDraggable())
        return;
    int target = Base::RoundToInt(horizontalPosition * static_cast<float>(LastIndex()));
    const float distance = pagesScrollContent->AnchoredPosition().x - startDragPosition;
    const float velocity = scrollRect->Velocity().x;
    if (std::abs(distance) > static_cast<float>(minDragDistance) &&
        std::abs(velocity) > static_cast<float>(minDragVelocity)) {
        // Content moving right uncovers the page before. With six pages, a release at 0.46 gives
        // 2.3, so page 2; a fast leftward fling makes it 3, and from current page 2 the result
        // stays within 1 to 3.
        target = Base::Clamp(velocity > 0 ? target - 1 : target + 1, currentPageIndex - 1, currentPageIndex + 1);
        // A drag one way that is flung back must not land on a locked page.
        target = Base::Clamp(target, FirstReachablePage(), LastReachablePage());
    }
    GoToPage(target, false);
}

}  // namespace Game
