#pragma once

#include "Engine/UI/Controls/ScrollView.h"

namespace Engine {

// Makes the scroll view on its object come to rest on a page: an active child of the content.
class ScrollSnap : public Behaviour {
public:
    Base::Event<int> onPageChanged;

    int PageCount() const { return static_cast<int>(Pages().size()); }
    int CurrentPage() const { return currentPage; }
    // Clamped to the pages there are.
    void GoToPage(int page);
    void JumpToPage(int page);
    void NextPage() { GoToPage(currentPage + 1); }
    void PreviousPage() { GoToPage(currentPage - 1); }

    // After pages have been shown or hidden. The view stays on the same page if that is still there.
    void Refresh();

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    void Update() override;

    ScrollView& View() const;
    Axis Direction() const;
    std::vector<Ref<RectTransform>> Pages() const;
    int PageAfterDrag() const;
    void FitPages();
    void MoveTowardsPage(float fraction);
    void ShowDots();

    bool fitsPages = true;          // each page is as long as the viewport
    OptionalRef<SceneObject> dots;  // its children are toggles, one for each page there can be

    int currentPage = 0;
    Ref<RectTransform> shownPage;
    bool wasDragged = false;

    DESCRIBE(ScrollSnap, Behaviour, fitsPages, dots, onPageChanged, NextPage, PreviousPage, GoToPage)
};

}  // namespace Engine
