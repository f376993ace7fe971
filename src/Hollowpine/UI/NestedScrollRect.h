#pragma once

#include "Engine/UI/Controls/ScrollView.h"

namespace Hollowpine {

// A scroll view that hands the drags that run across it to the views around it.
class NestedScrollRect : public Engine::ScrollView {
public:
    void OnInitializePotentialDrag(const Engine::PointerEvent& event) override;
    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

private:
    void DoForParents(void (DragHandler::*callback)(const Engine::PointerEvent&), const Engine::PointerEvent& event);

    bool routeToParent = false;
};

}  // namespace Hollowpine
