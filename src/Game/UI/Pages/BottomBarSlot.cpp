/*
 * Runs one button of the bottom bar: its selection, its lock and its look. A click toggles the
 * slot itself, and a static event then makes the other enabled slots unselect, so no central
 * object has to keep the choice. SetSelected restarts a single routine that moves lerp towards 1
 * or 0, and UpdateDisplay turns lerp into the icon's height, the opacities and the slot's share of
 * the bar.
 */
#include "Game/UI/Pages/BottomBarSlot.h"

#include "Base/Maths.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Time.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Game/UI/Pages/Page.h"
#include "Game/UI/Tutorial/UIFocusArrow.h"

namespace Game {

namespace {

constexpr Base::Color kLockedSlotColor{0.5f, 0.5f, 0.5f, 1};
constexpr Base::Color kLockedIconColor{1, 1, 1, 0.25f};
constexpr float kSelectedExtraShare = 0.5f;

}  // namespace

REGISTER(BottomBarSlot)

void BottomBarSlot::Init(Page& owner) {
    page = owner;
    title->SetText(owner.PageName());
    iconImage->SetSprite(owner.PageIcon());
    SetFTUEFocusStates(owner.FtueFocusStates());
}

void BottomBarSlot::Start() {
    eventSystem.Listen({this, &BottomBarSlot::OnLocalizationChanged});
    OnLocalizationChanged();
    UpdateDisplay();
}

void BottomBarSlot::OnEnable() {
    onSlotClicked.Add(this, &BottomBarSlot::OnSlotClicked);
    onUnselectAll.Add(this, &BottomBarSlot::Unselect);
    onLockAll.Add(this, &BottomBarSlot::OnLockAll);
    onUnlockAll.Add(this, &BottomBarSlot::Unlock);
}

void BottomBarSlot::OnDisable() {
    onSlotClicked.RemoveAll(this);
    onUnselectAll.RemoveAll(this);
    onLockAll.RemoveAll(this);
    onUnlockAll.RemoveAll(this);
}

void BottomBarSlot::OnLocalizationChanged() {
    // There is no page before Init, which sets the title itself.
    if (page)
        title->SetText(page->PageName());
}

void BottomBarSlot::Click() {
    if (!locked)
        SetSelected(!_selected);
    // Raised after the toggle, so listeners see the new selection. A locked slot raises it
    // unchanged, which lets Page_Online explain the lock.
    onSlotClicked.Raise(*this);
}

void BottomBarSlot::OnSlotClicked(const BottomBarSlot& slot) {
    // A click on a locked slot selects nothing, so it must not take the selection from another.
    if (&slot != this && !slot.locked)
        Unselect();
}

void BottomBarSlot::OnLockAll() {
    // Lock leaves the selection as it is, so it is cleared here first.
    Unselect();
    Lock();
}

void BottomBarSlot::Lock() {
    slotImage->SetColor(kLockedSlotColor);
    iconImage->SetColor(kLockedIconColor);
    SetWarningVisibility(false);
    SetArrowFrameVisibility(false);
    locked = true;
}

void BottomBarSlot::Unlock() {
    slotImage->SetColor(Base::kWhite);
    iconImage->SetColor(Base::kWhite);
    locked = false;
}

void BottomBarSlot::SetWarningVisibility(bool visible) {
    warningIcon->SetEnabled(visible);
    slotBright->SetEnabled(visible);
}

bool BottomBarSlot::WarningVisible() const {
    return warningIcon->IsEnabled();
}

void BottomBarSlot::SetArrowFrameVisibility(bool visible) {
    arrowFrame->SetActive(visible);
}

void BottomBarSlot::SetFTUEFocusStates(const std::vector<FTUEState>& states) {
    focusArrow->SetFTUEFocusStates(states);
}

void BottomBarSlot::SetSelected(bool value) {
    _selected = value;
    RestartRoutine(selection, AnimateSelection());
}

Engine::Routine BottomBarSlot::AnimateSelection() {
    const Base::Curve& curve = _selected ? selectCurve : unselectCurve;
    // Starts from the present look, so turning back midway makes no jump. From 0.4, a curve value
    // of 0.5 gives 0.4 + 0.6 * 0.5 = 0.7 when selecting and 0.4 * 0.5 = 0.2 when unselecting.
    const float start = lerp;
    for (float time = 0; time < curve.Duration();) {
        // Time moves on before the curve is read, so the last pass reads it at its end or beyond,
        // not one frame short.
        time += Engine::Time::Delta();
        lerp = _selected ? Base::LerpUnclamped(start, 1, curve.Evaluate(time)) : start * curve.Evaluate(time);
        UpdateDisplay();
        co_await NextFrame();
    }
}

void BottomBarSlot::UpdateDisplay() {
    iconRectTransform->SetAnchoredPosition({0, lerp * static_cast<float>(iconAnimHeight)});
    title->SetAlpha(lerp);
    // At lerp 0.5 the flex is 1 + 0.5 * 0.5 = 1.25; it runs from 1 unselected to 1.5 selected.
    rectTransform->SetFlex(1 + kSelectedExtraShare * lerp);
    slotSelected->SetAlpha(lerp);
}

}  // namespace Game
