#pragma once

#include "Base/Curve.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/Data/Player/FTUEState.h"
#include "QZR/Localization/LocalizationEvents.h"

namespace Game {

class Page;
class UIFocusArrow;

// A page's button in the bottom bar. At most one is selected. Its page decides when it is locked, and when it wears
// the warning dot or the ribbon.
class BottomBarSlot : public Engine::Behaviour {
public:
    static inline Base::Event<BottomBarSlot&> onSlotClicked;  // also for a locked one
    static inline Base::Event<> onUnselectAll;
    static inline Base::Event<> onLockAll;
    static inline Base::Event<> onUnlockAll;

    static void UnselectAll() { onUnselectAll.Raise(); }
    static void LockAll() { onLockAll.Raise(); }
    static void UnlockAll() { onUnlockAll.Raise(); }

    void Init(Page& owner);
    void Click();
    bool Selected() const { return _selected; }

    bool Locked() const { return locked; }
    // Takes the dot and the ribbon away; Unlock does not bring them back.
    void Lock();
    void Unlock();

    void SetWarningVisibility(bool visible);
    bool WarningVisible() const;
    // The ribbon.
    void SetArrowFrameVisibility(bool visible);
    void SetFTUEFocusStates(const std::vector<FTUEState>& states);
    Engine::Ref<UIFocusArrow> GetUIFocusArrow() const { return focusArrow; }
    Engine::Ref<Engine::RectTransform> GetIconRectTransform() const { return iconRectTransform; }

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLocalizationChanged();
    void OnSlotClicked(const BottomBarSlot& slot);
    void OnLockAll();

    void SetSelected(bool value);
    void Unselect() { SetSelected(false); }
    Engine::Routine AnimateSelection();
    void UpdateDisplay();

    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Ref<UIFocusArrow> focusArrow;
    Engine::Ref<Engine::Image> slotImage;
    Engine::Ref<Engine::Image> slotSelected;
    Engine::Ref<Engine::RectTransform> iconRectTransform;
    Engine::Ref<Engine::Image> iconImage;
    Engine::Ref<Engine::Label> title;
    Engine::Ref<Engine::Image> warningIcon;
    Engine::Ref<Engine::Image> slotBright;
    Engine::Ref<Engine::SceneObject> arrowFrame;
    int iconAnimHeight = 0;
    Base::Curve selectCurve = Base::Curve::Linear(0, 0, 1, 1);
    Base::Curve unselectCurve = Base::Curve::Linear(0, 1, 1, 0);

    Engine::Ref<Page> page;
    bool locked = false;
    bool _selected = false;
    float lerp = 0;  // how selected it looks
    Engine::RoutineHandle selection;
    QZR::LocalizationEvents eventSystem;

    DESCRIBE(BottomBarSlot, Engine::Behaviour, rectTransform, focusArrow, slotImage, slotSelected, iconRectTransform,
             iconImage, title, warningIcon, slotBright, arrowFrame, iconAnimHeight, selectCurve, unselectCurve, Click,
             Locked, Selected)
};

}  // namespace Game
