#pragma once

#include "Engine/UI/Pointer.h"
#include "Game/UI/Pages/BottomBarSlot.h"
#include "Game/UI/Pages/Page.h"
#include "QZR/Core/Singleton.h"

namespace Game {

enum class TLE_FTUEState;

// The strip of pages, which rises over the world, and the bottom bar that picks one. It shares its object with the
// strip's scroll view, whose drags it keeps to the pages that are unlocked.
class PagesPanel : public QZR::Singleton<PagesPanel>, public Engine::DragHandler {
public:
    // The order of the templates.
    static constexpr int kShopPage = 0;
    static constexpr int kPetsPage = 1;
    static constexpr int kUpgradesPage = 2;
    static constexpr int kTimeTravelPage = 3;
    static constexpr int kRunesPage = 4;
    static constexpr int kOnlinePage = 5;

    static inline Base::Event<> OnInitialized;
    static inline Base::Event<int> onPageIndexChanged;
    static inline Base::Event<Page&> onGoingToPage;    // a slide or the rise begins, or a page is set at once
    static inline Base::Event<Page&> onPageDisplayed;  // a slide has ended
    // These three carry the current index.
    static inline Base::Event<int> onShowPages;
    static inline Base::Event<int> onPagesShown;
    static inline Base::Event<int> onHidePages;
    static inline Base::Event<> onPageVisible;

    // From the start of the rise to the start of the fall.
    static bool PagesVisible() { return pagesVisible; }
    // Visible, and not dropped out of view by the start of a time travel, which leaves them visible until its reset.
    static bool PagesInView() { return pagesVisible && !droppedForTimeTravel; }
    static int CurrentPageIndex() { return currentPageIndex; }

    // Builds the pages and their slots, once.
    void InitPages();
    bool AllPageInitialized() const { return _allPageInitialized; }
    // None outside the strip.
    Engine::Ref<Page> GetPageAtIndex(int index) const;
    const std::vector<Engine::Ref<BottomBarSlot>>& GetBottomBarSlots() const { return bottomBarSlots; }

    // Of the page of exactly that class, or -1.
    template <class T>
    int GetPageIndex() const {
        return IndexOf(typeid(T));
    }

    // Slides there. Unless `fromClick` it also presses that page's slot, which raises the pages.
    void GoToPage(int pageIndex, bool fromClick);
    // Jumps there, and leaves the slots and the pages' height alone.
    void SetPage(int pageIndex);
    // What the shortcuts of the HUD do.
    void OpenShop();
    void ShowPages();
    // Refused while the tutorial holds a page in focus.
    void HidePages(bool fireEvent);

    // For the tutorial.
    void LockAllAndFocusPage(int index);
    void LockAll();
    void Unlocked();

    void SetPagesVFXVisibility(bool visible);
    void CheckSetPagesVFXVisibility();

    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

private:
    static inline bool pagesVisible = false;
    static inline bool droppedForTimeTravel = false;
    static inline int currentPageIndex = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

    void OnGameLoaded();
    void OnSlotClicked(const BottomBarSlot& slot);
    void OnTLE_FTUEStateChanged(TLE_FTUEState state);
    void OnTimeTravelStarted();
    void Close() { HidePages(true); }
    void CloseSilently() { HidePages(false); }

    void AddPage(const Engine::Template& pageTemplate);
    int IndexOf(const std::type_info& type) const;
    int LastIndex() const { return static_cast<int>(pageTemplates.size()) - 1; }
    float PositionOf(int index) const;
    bool IsDraggable() const;
    void SetCurrentPageIndex(int index);
    void SetHorizontalPosition(float position);
    void SetShowHideLerp(float value);
    Engine::Routine Show();
    Engine::Routine Hide(bool fireEvent);
    Engine::Routine ScrollToCurrentPage();

    // For scripts, which cannot read a static.
    bool IsShown() const { return PagesInView(); }
    int CurrentPage() const { return currentPageIndex; }

    Engine::Ref<Engine::Image> blackOverlay;
    Engine::Ref<Engine::ScrollView> scrollRect;
    Engine::Ref<Engine::RectTransform> pagesViewport;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Template> slotTemplate;
    Engine::Ref<Engine::SceneObject> bottomBar;
    std::vector<Engine::Ref<Engine::Template>> pageTemplates;
    Engine::Ref<Engine::RectTransform> pagesScrollContent;
    int minDragVelocity = 0;
    int minDragDistance = 0;
    Base::Curve showPagesCurve = Base::Curve::Linear(0, 0, 1, 1);
    Base::Curve hidePagesCurve = Base::Curve::Linear(0, 1, 1, 0);
    Base::Curve goToPageCurve = Base::Curve::Linear(0, 0, 1, 1);

    std::vector<Engine::Ref<BottomBarSlot>> bottomBarSlots;
    std::vector<Engine::Ref<Page>> pages;
    float startDragPosition = 0;
    float horizontalPosition = 0;  // from 0 on the first page to 1 on the last
    Engine::RoutineHandle scroll;
    Engine::RoutineHandle showHide;
    float showHideLerp = 0;  // 1 is fully up
    bool _isLocked = false;
    bool _allPageInitialized = false;

    DESCRIBE(PagesPanel, QZR::Singleton<PagesPanel>, blackOverlay, scrollRect, pagesViewport, canvasGroup, slotTemplate,
             bottomBar, pageTemplates, pagesScrollContent, minDragVelocity, minDragDistance, showPagesCurve,
             hidePagesCurve, goToPageCurve, IsShown, CurrentPage, GetBottomBarSlots)
};

}  // namespace Game
