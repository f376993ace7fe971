/*
 * Moves one shared bubble onto the InfoButton that was clicked and shows it; a later press of the
 * mouse hides it. The button's anchor picks a point that serves as the pivot and as the anchor of
 * the copied button, so the bubble extends away from there. The text comes separately, through
 * SetText.
 */
#include "Game/UI/Widgets/InfoPanel.h"

#include "Engine/Input/Input.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Layout/LayoutGroup.h"
#include "Game/UI/Widgets/InfoButton.h"

namespace Game {

namespace {

constexpr float kEdgeSpacing = 16;

struct Placement {
    Base::Vec2 point;
    Engine::Edges clearance;  // 1 where the text has to keep clear of half the button
};

// In the order of InfoButton::PanelAnchor.
constexpr Placement kPlacements[] = {
    {{0, 0.5f}, {.left = 1}},   {{1, 0.5f}, {.right = 1}}, {{0.5f, 1}, {.top = 1}},
    {{0.5f, 0}, {.bottom = 1}}, {{1, 0}, {.bottom = 1}},   {{1, 0}, {.right = 1, .bottom = 1}},
};

}  // namespace

REGISTER(InfoPanel)

void InfoPanel::OnEnable() {
    InfoButton::onInfoButtonClicked.Add(this, &InfoPanel::OnInfoButtonClicked);
}

void InfoPanel::OnDisable() {
    InfoButton::onInfoButtonClicked.RemoveAll(this);
}

void InfoPanel::Update() {
    if (isVisible && Engine::Input::WasMousePressed())
        Hide();
}

void InfoPanel::Show() {
    canvasGroup->SetAlpha(1);
    isVisible = true;
}

void InfoPanel::Hide() {
    // Only made transparent: disabling the object would run OnDisable, and no later button click
    // would be heard.
    canvasGroup->SetAlpha(0);
    isVisible = false;
    onInfoPanelHidden.Raise();
}

void InfoPanel::SetText(std::string_view text, Engine::Label::Align alignment) {
    infoText->SetText(text);
    infoText->textAlign = alignment;
    // Laid out at once, so that the bubble fits its new text without waiting for a later layout
    // pass.
    Engine::Layout::RebuildNow(*rectTransform);
}

void InfoPanel::OnInfoButtonClicked(const InfoButton& button) {
    Show();
    const auto& [point, clearance] = kPlacements[static_cast<int>(button.GetPanelAnchor())];
    const Base::Vec2 half = glm::floor(RectOf(button).Size() / 2.0f);
    fakeInfoButtonRect->SetAnchors(point, point);
    rectTransform->SetPivot(point);
    // For PanelAnchor::Left and a button 41 wide, half is 20, so the left padding is 16 + 20 = 36
    // and the other sides keep 16.
    layoutGroup->SetPadding({.top = kEdgeSpacing + clearance.top * half.y,
                             .right = kEdgeSpacing + clearance.right * half.x,
                             .bottom = kEdgeSpacing + clearance.bottom * half.y,
                             .left = kEdgeSpacing + clearance.left * half.x});
    // The middle, as an anchored button has its pivot on an edge.
    Owner().SetPosition(Base::Vec3(RectOf(button).WorldRect().Center(), 0));
}

}  // namespace Game
