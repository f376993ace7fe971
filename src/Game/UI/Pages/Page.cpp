/*
 * Carries what the pages share: index, name, slot and effects flag. ClosePage only announces the
 * wish; PagesPanel hears it and lowers the strip.
 */
#include "Game/UI/Pages/Page.h"

#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/RectTransform.h"
#include "Game/UI/Pages/BottomBarSlot.h"
#include "Hollowpine/Extensions/CanvasGroupExtensions.h"
#include "QZR/Localization/Localization.h"

template const Base::Type& Base::TypeOf<Game::Page>();

namespace Game {

REGISTER(Page)

void Page::OnCreate() {
    eventSystem.Listen({this, &Page::OnLocalizationChanged});
    OnLocalizationChanged();
}

void Page::InitPage(int pageNumber) {
    // Set before the raise, so that listeners read the right PageIndex().
    pageIndex = pageNumber;
    onPageInitialized.Raise(*this);
}

void Page::ClosePage() {
    onPageClosing.Raise(*this);
}

void Page::RefreshVFXVisibility(bool visibility, bool /*force*/) {
    Hollowpine::SetInteractable(*canvasGroup, visibility, 0);
    VFXVisibility = visibility;
}

std::string Page::PageName() const {
    return QZR::Localization::Localize(pageNameKeyID);
}

void Page::SetBottomBarSlot(BottomBarSlot& slot) {
    // Stored before Init, so that whatever Init reaches already finds the slot through
    // GetBottomBarSlot().
    bottomBarSlot = slot;
    slot.Init(*this);
}

void Page::Check() const {
    QZR::Localization::RequireKnownKey(pageNameKeyID);
}

}  // namespace Game
