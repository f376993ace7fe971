/*
 * Runs a popup's life on screen. A single coroutine, held in transition, shows or hides it by
 * scaling the main frame and fading the canvas group, and static events tell the other popups of
 * each step. Unless the popup concerned is stackable, its opening makes the other enabled popups
 * drop to their hidden state, and its closing makes them show again. EndShowPopup and EndHidePopup
 * set the final state at once, so they also serve when an animation is cut short or switched off.
 * Close buttons and the back key pass checks on that state before they reach the hide.
 */
#include "Game/Popups/Popup.h"

#include "Base/Maths.h"
#include "Engine/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/UIPopupCrossButton.h"
#include "Hollowpine/Extensions/BehaviourExtensions.h"
#include "Hollowpine/Extensions/UIEventExtensions.h"
#include "Hollowpine/UI/SafeAreaBorderFill.h"

// The header declares this instantiation extern, so without this line its users would not link.
template const Base::Type& Base::TypeOf<Game::Popup>();

namespace Game {

REGISTER(Popup)

void Popup::OnCreate() {
    for (const auto& button : GetCloseButtons())
        Hollowpine::RemoveAndAddListener(button->onClick, this, &Popup::OnCloseButtonPressed);
    eventSystem.Listen({this, &Popup::OnLocalizationChanged});
    // Sets the texts for the current language before any change of it. In a subclass this runs
    // before its data has been given.
    OnLocalizationChanged();
}

// Static events outlive a popup, so each Add here needs its Remove in OnDisable. While switched
// off, a popup is neither pushed out nor brought back.
void Popup::OnEnable() {
    PlayerData::onPlayerDataDeleted.Add(this, &Popup::OnPlayerDataDeleted);
    GameManager::onTimeTravelStarted.Add(this, &Popup::OnTimeTravelStarted);
    onPopupOpening.Add(this, &Popup::OnPopupOpening);
    onPopupClosing.Add(this, &Popup::OnPopupClosing);
}

void Popup::OnDisable() {
    PlayerData::onPlayerDataDeleted.Remove(this, &Popup::OnPlayerDataDeleted);
    GameManager::onTimeTravelStarted.Remove(this, &Popup::OnTimeTravelStarted);
    onPopupOpening.Remove(this, &Popup::OnPopupOpening);
    onPopupClosing.Remove(this, &Popup::OnPopupClosing);
}

// Only the plain images of the objects that are switched on: a kind of its own may draw its sprite otherwise, and what
// is switched off shows later, if at all.
bool Popup::RenderTemplateImagesAhead() const {
    // The lambda gets itself as an argument, since it cannot call itself by name. It stops at the
    // first picture rendered; the next call walks the tree again and passes those already done.
    // Only children are tested for being active, because the popup itself waits switched off.
    const auto renderBelow = [this](const auto& self, const Engine::SceneObject& object) -> bool {
        const Engine::Image* image = object.Get<Engine::Image>().Get();
        if (image && typeid(*image) == typeid(Engine::Image) && RenderImageAhead(*image))
            return true;
        return std::ranges::any_of(object.Children(), [&](const Engine::SceneObject* child) {
            return child->IsActive() && self(self, *child);
        });
    };
    return renderBelow(renderBelow, Owner());
}

// Most sizes of the opening share a raster, so this renders few; the frames come a sixtieth of a second apart.
bool Popup::RenderImageAhead(const Engine::Image& image, const Engine::OptionalRef<Engine::Sprite>& picture) const {
    if (image.RenderAhead(picture))
        return true;
    // The opening scales only what lies within the main frame; anything else needs just the full
    // size tried above.
    if (!animate || !image.Owner().IsWithin(mainFrame->Owner()))
        return false;
    constexpr float kFrameSeconds = 1.0f / 60;
    // For a curve of one second this tries about 59 sizes, from 1/60 s on; the final size was
    // covered by the first call.
    for (float t = kFrameSeconds; t < showCurve.Duration(); t += kFrameSeconds) {
        if (image.RenderAhead(picture, showCurve.Evaluate(t)))
            return true;
    }
    return false;
}

void Popup::ShowPopup(bool forceAnimation) {
    if (m_IsOpening && !forceAnimation)
        return;
    m_IsOpening = true;
    shownInFrame = Engine::Time::FrameCount();
    // A show may interrupt a hide, whose stopped coroutine then never reaches EndHidePopup to
    // reset this.
    isClosing = false;
    if (backgroundBorderFill)
        backgroundBorderFill->FillBorder();
    Hollowpine::StopAndStartCoroutine(this, transition, CoShowPopup());
}

Engine::Routine Popup::CoShowPopup() {
    onPopupOpening.Raise(*this);
    if (m_CrossButton)
        m_CrossButton->SetVisible(!ShouldUseCloseButtonDelay());
    OffsetPopup(false);
    canvasGroup->blocksRaycasts = true;

    // Time advances before the curve is read, so the last step may lie past its end; EndShowPopup
    // then sets the exact full size. Without animation the loop is skipped.
    for (float t = 0; animate && t < showCurve.Duration();) {
        t += Engine::Time::Delta();
        const float shown = showCurve.Evaluate(t);
        SetLook(shown, Base::Vec3(shown));
        co_await NextFrame();
    }
    EndShowPopup();
}

void Popup::EndShowPopup() {
    // When called from outside, this stops a running show, whose next frame would otherwise shrink
    // the popup again.
    Hollowpine::DestroyCoroutine(this, transition);
    canvasGroup->blocksRaycasts = true;
    // Must come before the count is raised below. Only the first show sets the time, so a popup
    // that is brought back does not start its delay anew.
    if (!HasOpenedAtLeastOnce())
        m_ShowPopupStartTime = Engine::Time::Elapsed();
    if (m_CrossButton && ShouldUseCloseButtonDelay())
        m_CrossButton->SetVisibleWithDelay(true, GetCloseButtonDelayRemainingTime());
    else if (m_CrossButton)
        m_CrossButton->SetVisible(true);
    OffsetPopup(false);
    SetLook(1, Base::Vec3(1));
    m_IsOpening = false;
    ++m_OpeningCount;
    onPopupOpened.Raise(*this);
}

void Popup::HidePopup() {
    m_IsOpening = false;
    Hollowpine::StopAndStartCoroutine(this, transition, CoHidePopup());
}

// Only the last popup animates its hide: any other makes way at once for the one that comes back.
Engine::Routine Popup::CoHidePopup() {
    isClosing = true;
    const auto manager = PopupManager::Instance();
    // Counted before onPopupClosing is raised, since its listeners bring other popups back.
    const bool isLast = !manager || manager->VisiblePopupCount() == 1;
    onPopupClosing.Raise(*this);
    canvasGroup->blocksRaycasts = false;

    // The hide starts from the present look, so one that interrupts a show does not jump: an alpha
    // of 0.4 at a curve value of 0.5 gives 0.2.
    const float startAlpha = canvasGroup->alpha;
    const Base::Vec3 startScale = mainFrame->Owner().LocalScale();
    for (float t = 0; isLast && animate && t < hideCurve.Duration();) {
        t += Engine::Time::Delta();
        const float shown = hideCurve.Evaluate(t);
        SetLook(startAlpha * shown, startScale * shown);
        co_await NextFrame();
    }
    EndHidePopup();
    // Raised after the hidden state is set, so listeners find the popup off screen and no longer
    // closing.
    onPopupClosed.Raise(*this);
}

void Popup::EndHidePopup() {
    isClosing = false;
    m_IsOpening = false;
    Hollowpine::DestroyCoroutine(this, transition);
    canvasGroup->blocksRaycasts = false;
    OffsetPopup(true);
    SetLook(0, Base::Vec3(1));
}

void Popup::SetLook(float alpha, Base::Vec3 scale) {
    // A curve may overshoot 1 for a bounce: the scale follows it, the alpha stops at 1.
    canvasGroup->alpha = Base::Clamp01(alpha);
    mainFrame->Owner().SetLocalScale(scale);
}

void Popup::OffsetPopup(bool offset) {
    const float lift = offset ? 1 : 0;
    // With a lift of 1 the anchors run from 1 to 2 in height, exactly one parent's height above;
    // with 0 they fill the parent.
    rectTransform->SetAnchors({0, lift}, {1, 1 + lift});
    if (backgroundImage)
        backgroundImage->SetEnabled(!offset);
}

void Popup::OnPopupOpening(Popup& popup) {
    if (&popup == this || popup.Stackable())
        return;
    // Read first, because EndHidePopup resets the flag. It also stops the hide's coroutine, which
    // can then no longer raise onPopupClosed, so that is done here.
    const bool wasClosing = isClosing;
    EndHidePopup();
    if (wasClosing)
        onPopupClosed.Raise(*this);
    else
        OffsetPopup(true);
}

void Popup::OnPopupClosing(Popup& popup) {
    // A popup in the middle of its own hide goes on leaving and is not revived by another's
    // closing.
    if (&popup == this || popup.Stackable() || isFromSplashScreen || isClosing)
        return;
    ShowPopup(true);
    OffsetPopup(false);
}

float Popup::GetCloseButtonDelayRemainingTime() const {
    // With a delay of 3 seconds, 2 seconds after the first show this gives 1; after 5 seconds it
    // gives 0, not -2.
    return std::max(0.0f, static_cast<float>(m_ShowPopupStartTime + GetCloseButtonDelay() - Engine::Time::Elapsed()));
}

bool Popup::CanClosePopupFromCloseButton() const {
    // A popup without listed close buttons also ignores the back key, as OnBackKey ends in this
    // same test unless overridden.
    if (m_IsOpening || isClosing || closeButtons.empty())
        return false;
    return !ShouldUseCloseButtonDelay() || GetCloseButtonDelayRemainingTime() <= 0;
}

void Popup::CloseButtonClicked() {
    if (CanClosePopupFromCloseButton())
        OnCloseButtonClicked();
}

// A close action may pay or answer, so it must not run again during the hide that it began.
void Popup::OnCloseButtonPressed() {
    if (!isClosing)
        CloseButtonClicked();
}

void Popup::PressBackKey() {
    // The press that opened a popup, or brought it back, must not also close it.
    if (!isClosing && Engine::Time::FrameCount() != shownInFrame)
        OnBackKey();
}

}  // namespace Game
