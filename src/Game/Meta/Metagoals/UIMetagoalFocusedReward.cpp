/*
 * Keeps a small marker for one milestone row and shows it at the edge of the view while that row
 * is culled. SetReward binds it to a row: it fills in the tier and first reward, listens to the
 * row's culling and starts a routine for the initial state. After that, culling reports drive
 * PinToward, Show and Hide. The current tier in _tierCount links these parts: it tells which row's
 * reports still count and is what a click sends out.
 */
#include "Game/Meta/Metagoals/UIMetagoalFocusedReward.h"

#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Meta/Metagoals/MetagoalRewardData.h"
#include "Game/Meta/Metagoals/MetagoalRewardSprites.h"
#include "Game/Meta/Metagoals/UIMetagoalRewardPanel.h"
#include "Game/Meta/Metagoals/UIMetagoalRewardPanelReward.h"

namespace Game {

REGISTER(UIMetagoalFocusedReward)

void UIMetagoalFocusedReward::Init() {
    Hide();
}

void UIMetagoalFocusedReward::Show() {
    _canvasGroup->SetAlpha(1);
    _canvasGroup->blocksRaycasts = true;
    _canvasGroup->interactable = true;
}

void UIMetagoalFocusedReward::Hide() {
    _canvasGroup->SetAlpha(0);
    _canvasGroup->blocksRaycasts = false;
    _canvasGroup->interactable = false;
}

bool UIMetagoalFocusedReward::IsShown() const {
    // Show and Hide switch all three canvas group properties together, so this one stands for the
    // shown state.
    return _canvasGroup->interactable;
}

void UIMetagoalFocusedReward::Clicked() {
    // A click that arrives while the marker is hidden raises nothing.
    if (IsShown())
        OnClicked.Raise(_tierCount);
}

void UIMetagoalFocusedReward::SetReward(UIMetagoalRewardPanel& row) {
    const MetagoalRewardData& metagoal = row.MetagoalReward();
    _tierCount = metagoal.tier;
    _tierText->SetText(std::to_string(metagoal.tier));
    const MetaRewards rewards = metagoal.GetAllRewards();
    if (rewards.empty())
        return;

    // Rows live as long as the track, so the listener goes with them. A row stood for before, when a higher tier has
    // moved the marker on, is not listened to any more.
    Base::Ref<UIMetagoalRewardPanel> target = row;
    row.CullGraphic().ListenToCulling(this, [this, target](bool culled) {
        // If the marker moves from tier 5 to tier 8, the listener on row 5 still runs, but 5 no
        // longer matches _tierCount and it returns without moving or hiding the marker.
        if (!target || target->MetagoalReward().tier != _tierCount)
            return;
        if (!culled)
            return Hide();
        PinToward(*target);
        Show();
    });
    // The previous reward goes before the new one is placed, so the container never holds both.
    if (currentFocusedReward)
        currentFocusedReward->DestroyImmediately();
    currentFocusedReward = {};
    // The marker has room for one reward, so the first of the combined list stands for the
    // milestone.
    const auto placed = sprites->Place(rewards.front(), *_rewardContainer);
    if (placed.cell) {
        placed.cell->HideEffect();
        UIMetagoalRewardPanel::OpenDetailsOnClick(*placed.cell, rewards.front());
    }
    if (Engine::SceneObject* object = placed.Object())
        currentFocusedReward = *object;
    // Restarting replaces a wait begun for an earlier row, which could otherwise pin or hide the
    // marker by the wrong row.
    RestartRoutine(following, FollowRowFromLayout(row));
}

void UIMetagoalFocusedReward::PinToward(const UIMetagoalRewardPanel& row) {
    const auto parent = _rectTransform->Owner().Parent();
    if (!parent)
        return;
    const Base::Rect view = parent->Get<Engine::RectTransform>()->WorldRect();
    // World y grows upwards, so a row whose centre is higher than the view's centre lies above it.
    const bool above = row.GetRectTransform().WorldRect().Center().y > view.Center().y;
    const float edge = above ? 1.0f : 0.0f;
    // Anchor and pivot share the same edge, so the margin is measured inwards from it. With the
    // default margin of 18, a row above gives edge 1 and an offset of -18, and a row below gives
    // edge 0 and +18.
    _rectTransform->SetAnchors({0.5f, edge}, {0.5f, edge});
    _rectTransform->SetPivot({0.5f, edge});
    _rectTransform->SetAnchoredPosition({0, above ? -edgeMargin : edgeMargin});
    _arrow->SetLocalScale({1, above ? -1.0f : 1.0f, 1});
}

// The row only reports a change of view, so a row that is in view once laid out hides the widget at once.
Engine::Routine UIMetagoalFocusedReward::FollowRowFromLayout(Base::Ref<UIMetagoalRewardPanel> row) {
    // The row's culling state is read a frame later, once layout has had a chance to place it.
    co_await NextFrame();
    if (row && row->CullGraphic().IsCulled())
        PinToward(*row);
    else if (row)
        Hide();
    following = {};
}

}  // namespace Game
