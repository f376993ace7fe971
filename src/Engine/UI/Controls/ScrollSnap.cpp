/*
 * Brings the scroll view to rest by taking over its position whenever no drag is on: in each such
 * frame Update stops the view's own movement and eases the content towards the shown page.
 * GoToPage sets the target and the dots, announces a change, and leaves the moving to Update. The
 * target is kept both as an index and as a reference, so that Refresh can find the same page after
 * others have been shown or hidden.
 */
#include "Engine/UI/Controls/ScrollSnap.h"

#include "Base/Maths.h"
#include "Engine/Time.h"
#include "Engine/UI/Controls/Toggle.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {
namespace {

// Units a second, from which a drag turns the page however short it was.
constexpr float kFlickSpeed = 400;
constexpr float kSnapResponse = 14;

}  // namespace

REGISTER(ScrollSnap)

void ScrollSnap::GoToPage(int page) {
    const auto pages = Pages();
    page = Base::Clamp(page, 0, std::max(static_cast<int>(pages.size()) - 1, 0));
    shownPage = pages.empty() ? nullptr : pages[static_cast<size_t>(page)];
    const bool isChange = std::exchange(currentPage, page) != page;
    ShowDots();
    if (isChange)
        onPageChanged.Raise(page);
}

void ScrollSnap::JumpToPage(int page) {
    GoToPage(page);
    MoveTowardsPage(1);
}

void ScrollSnap::Refresh() {
    FitPages();
    const auto pages = Pages();
    // If page 0 is hidden while page 2 is shown, the page is now found at 1. One that has gone
    // leaves the old index for GoToPage to clamp.
    const auto shown = std::ranges::find(pages, shownPage);
    JumpToPage(shown != pages.end() ? static_cast<int>(shown - pages.begin()) : currentPage);
}

void ScrollSnap::OnCreate() {
    View().Viewport().onResized.Add(this, &ScrollSnap::FitPages);
}

void ScrollSnap::Update() {
    if (View().IsDragging()) {
        wasDragged = true;
        return;
    }
    // PageAfterDrag reads the drag's speed, so it has to run before StopMovement clears it.
    if (std::exchange(wasDragged, false))
        GoToPage(PageAfterDrag());
    View().StopMovement();
    MoveTowardsPage(Time::UnscaledDelta() * kSnapResponse);
}

ScrollView& ScrollSnap::View() const {
    return *Owner().Get<ScrollView>();
}

Axis ScrollSnap::Direction() const {
    return View().horizontal ? kHorizontal : kVertical;
}

std::vector<Ref<RectTransform>> ScrollSnap::Pages() const {
    std::vector<Ref<RectTransform>> pages;
    for (const SceneObject* child : View().Content().Owner().Children()) {
        if (const Ref<RectTransform> page = child->Get<RectTransform>();
            page && child->IsActive() && !child->IsDestroyed())
            pages.push_back(page);
    }
    return pages;
}

int ScrollSnap::PageAfterDrag() const {
    const Axis axis = Direction();
    const auto pages = Pages();
    const float position = View().NormalizedPosition()[axis];
    const auto nearest = std::ranges::min_element(pages, {}, [&](const Ref<RectTransform>& page) {
        return std::abs(View().NormalizedPositionOf(*page)[axis] - position);
    });
    const int page = static_cast<int>(nearest - pages.begin());
    // Later pages come into view as the content moves left or up.
    const float forwardSpeed = axis == kHorizontal ? -View().Velocity().x : View().Velocity().y;
    // A short, quick drag leaves the nearest page unchanged; at 500 units a second it still turns
    // from page 2 to 3, and GoToPage clamps the result at the ends.
    if (page != currentPage || std::abs(forwardSpeed) < kFlickSpeed)
        return page;
    return forwardSpeed > 0 ? page + 1 : page - 1;
}

void ScrollSnap::FitPages() {
    if (!fitsPages)
        return;
    for (const Ref<RectTransform>& page : Pages()) {
        if (Direction() == kHorizontal)
            page->SetWidth(View().Viewport().Width() - page->Margin().Total().x);
        else
            page->SetHeight(View().Viewport().Height() - page->Margin().Total().y);
    }
}

void ScrollSnap::MoveTowardsPage(float fraction) {
    if (shownPage)
        View().SetNormalizedPosition(
            Base::Lerp(View().NormalizedPosition(), View().NormalizedPositionOf(*shownPage), fraction));
}

void ScrollSnap::ShowDots() {
    if (!dots)
        return;
    const int count = PageCount();
    for (int index = 0; index < dots->ChildCount(); ++index) {
        dots->Child(index).SetActive(count > 1 && index < count);
        // Without notice, so that listeners on a dot don't take a page change for a click.
        dots->Child(index).Get<Toggle>()->SetIsOnWithoutNotify(index == currentPage);
    }
}

}  // namespace Engine
