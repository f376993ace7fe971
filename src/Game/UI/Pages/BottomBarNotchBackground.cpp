/*
 * Sets its own height whenever a safe area is announced while it is enabled.
 */
#include "Game/UI/Pages/BottomBarNotchBackground.h"

#include "Engine/UI/RectTransform.h"
#include "Hollowpine/UI/SafeArea.h"

namespace Game {

REGISTER(BottomBarNotchBackground)

void BottomBarNotchBackground::OnEnable() {
    Hollowpine::SafeArea::onSafeAreaSet.Add(this, &BottomBarNotchBackground::OnSafeAreaSet);
}

void BottomBarNotchBackground::OnDisable() {
    Hollowpine::SafeArea::onSafeAreaSet.RemoveAll(this);
}

void BottomBarNotchBackground::OnSafeAreaSet(const Hollowpine::SafeArea& safeArea) {
    // The height is the safe area's lower offset: an OffsetMin of (0, 34) gives a band 34 high.
    RectOf(*this).SetHeight(safeArea.RectTransform()->OffsetMin().y);
}

}  // namespace Game
