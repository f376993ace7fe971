#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Game/Data/Player/FTUEState.h"
#include "QZR/Localization/LocalizationEvents.h"

namespace Game {

class BottomBarSlot;

// One of the menus that lie side by side on the strip of PagesPanel. A page is built inside the raise of
// GameManager::onGameLoaded, so nothing in it hears that event, and it stays active while it is out of sight.
//
// A subclass's template has the subclass's name and extends "PageSheet". An override calls the inherited method.
class Page : public Engine::Behaviour {
public:
    static inline Base::Event<Page&> onPageInitialized;
    static inline Base::Event<Page&> onPageClosing;

    // The slot is bound by now.
    virtual void InitPage(int pageNumber);
    virtual void ClosePage();
    // Comes in every frame while the pages are up: an override acts only when `force` is set or the value is new.
    virtual void RefreshVFXVisibility(bool visibility, bool force);

    std::string PageName() const;
    Engine::Ref<Engine::Sprite> PageIcon() const { return _pageIcon; }
    // The steps of the tutorial that point at this page's slot.
    const std::vector<FTUEState>& FtueFocusStates() const { return _ftueFocusStates; }
    int PageIndex() const { return pageIndex; }
    Engine::Ref<BottomBarSlot> GetBottomBarSlot() const { return bottomBarSlot; }
    void SetBottomBarSlot(BottomBarSlot& slot);

    void Check() const override;

protected:
    void OnCreate() override;
    // Also runs once at the creation, before there is a slot.
    virtual void OnLocalizationChanged() {}

    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<BottomBarSlot> bottomBarSlot;
    bool VFXVisibility = false;
    int pageIndex = 0;

private:
    std::string pageNameKeyID;
    Engine::Ref<Engine::Sprite> _pageIcon;
    std::vector<FTUEState> _ftueFocusStates;
    QZR::LocalizationEvents eventSystem;

    DESCRIBE(Page, Engine::Behaviour, pageNameKeyID, _pageIcon, rectTransform, canvasGroup, _ftueFocusStates, ClosePage)
};

}  // namespace Game

// Compiled once, so that a subclass need not include all that the fields above refer to.
extern template const Base::Type& Base::TypeOf<Game::Page>();
