#pragma once

#include "Base/Curve.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/Popups/PopupTypeEnum.h"
#include "QZR/Localization/LocalizationEvents.h"

namespace Hollowpine {
class SafeAreaBorderFill;
}

namespace Game {

class UIPopupCrossButton;

// What every popup does on screen: it shows and hides, closes by its buttons and the back key, is pushed out by a
// popup that opens over it, and comes back when that one closes. PopupManager loads and destroys it.
//
// A subclass's template has the subclass's name and extends "Dialog", or "Overlay" for one without a frame.
// An override of a hook calls the inherited one.
class Popup : public Engine::Behaviour {
public:
    static inline Base::Event<Popup&> onPopupOpening;
    static inline Base::Event<Popup&> onPopupOpened;
    static inline Base::Event<Popup&> onPopupClosing;
    // Can come twice for one popup: when it ends its own hide, and when another pushes it out meanwhile.
    static inline Base::Event<Popup&> onPopupClosed;

    virtual PopupTypeEnum GetPopupTypeEnum() const = 0;

    // Once, after the manager has built it.
    virtual void FirstInit() {}
    // When the manager builds it ahead, while it waits switched off and before any other hook has run: the place to
    // build from templates what every opening needs, with no data and no listeners. A part a call, so that no idle
    // frame runs long: it says whether more is left, and is called again, in the same frame while the frame's share of
    // time lasts and in the next idle frames, until nothing is. One opened before then has the rest built at once,
    // before its first hook; one that throws is destroyed, and its class is not built ahead again: its openings build
    // it from the template. An override that builds in parts lets the inherited one finish first:
    //     if (Popup::BuildAhead()) return true;
    virtual bool BuildAhead() { return false; }
    // While it waits built ahead, in idle frames, and again after the atlas has been emptied: renders the pictures that
    // its opening draws, so that the opening renders none (Engine::Image::RenderAhead). It may read the player's data
    // for that, and changes nothing. One picture a call: it says whether it rendered one, and is called again, in the
    // same frame while the frame's share of time lasts, until it renders none. One that throws is called again only
    // once the atlas has been emptied or the screen has changed size.
    virtual bool RenderAhead() { return false; }
    // A show under way is left alone unless `forceAnimation`.
    virtual void ShowPopup(bool forceAnimation);
    virtual void EndShowPopup();
    virtual void HidePopup();
    virtual void EndHidePopup();
    // Moves it one screen up, or back.
    virtual void OffsetPopup(bool offset);

    virtual bool CanClosePopupFromCloseButton() const;
    virtual void CloseButtonClicked();
    // Called by the manager.
    void PressBackKey();

    // A stackable popup opens and closes over others without disturbing them.
    bool Stackable() const { return _stackable; }
    bool IsOpening() const { return m_IsOpening; }
    bool IsClosing() const { return isClosing; }
    bool HasOpenedAtLeastOnce() const { return m_OpeningCount > 0; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual std::vector<Engine::Ref<Engine::Button>> GetCloseButtons() const { return closeButtons; }
    virtual void OnCloseButtonClicked() { HidePopup(); }
    // Neither this nor CloseButtonClicked is called while the popup is closing.
    virtual void OnBackKey() { CloseButtonClicked(); }

    virtual void OnLocalizationChanged() {}

    // For RenderAhead: the sprites of the images that the template shows, which stay as they are at the show.
    bool RenderTemplateImagesAhead() const;
    // For RenderAhead: what `image` shows, with `picture` in place of its sprite, at each size that the opening shows
    // it at. The opening scales the main frame up from nothing.
    bool RenderImageAhead(const Engine::Image& image, const Engine::OptionalRef<Engine::Sprite>& picture = {}) const;

    // With a delay, the popup refuses to close until that long after its first show.
    virtual bool ShouldUseCloseButtonDelay() const { return false; }
    virtual float GetCloseButtonDelay() const { return 3; }
    virtual float GetCloseButtonDelayRemainingTime() const;

    virtual void OnPopupOpening(Popup& popup);
    virtual void OnPopupClosing(Popup& popup);

    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Ref<Engine::RectTransform> mainFrame;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::OptionalRef<Engine::Image> backgroundImage;
    std::vector<Engine::Ref<Engine::Button>> closeButtons;
    Engine::OptionalRef<Hollowpine::SafeAreaBorderFill> backgroundBorderFill;
    Base::Curve showCurve = Base::Curve::Linear(0, 0, 1, 1);
    Base::Curve hideCurve = Base::Curve::Linear(0, 1, 1, 0);
    bool animate = true;
    Engine::OptionalRef<UIPopupCrossButton> m_CrossButton;
    bool _stackable = false;
    bool isFromSplashScreen = false;  // then it does not come back when another popup closes

    QZR::LocalizationEvents eventSystem;

private:
    void OnCloseButtonPressed();
    void OnPlayerDataDeleted() { HidePopup(); }
    void OnTimeTravelStarted() { HidePopup(); }

    Engine::Routine CoShowPopup();
    Engine::Routine CoHidePopup();
    void SetLook(float alpha, Base::Vec3 scale);

    Engine::RoutineHandle transition;
    bool isClosing = false;
    bool m_IsOpening = false;
    int m_OpeningCount = 0;
    int64_t shownInFrame = -1;
    double m_ShowPopupStartTime = 0;

    DESCRIBE(Popup, Engine::Behaviour, rectTransform, mainFrame, canvasGroup, backgroundImage, closeButtons,
             backgroundBorderFill, showCurve, hideCurve, animate, m_CrossButton, _stackable, isFromSplashScreen,
             HidePopup, IsOpening)
};

}  // namespace Game

// Compiled once, so that a subclass need not include all that the fields above refer to.
extern template const Base::Type& Base::TypeOf<Game::Popup>();
