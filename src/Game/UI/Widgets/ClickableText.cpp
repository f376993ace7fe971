/*
 * Turns a click on a label into a lookup of the link under the pointer, and hands that link's id
 * to the browser.
 */
#include "Game/UI/Widgets/ClickableText.h"

#include "Base/Log.h"
#include "Engine/Host/Browser.h"
#include "Engine/UI/Label.h"

namespace Game {

REGISTER(ClickableText)

void ClickableText::OnCreate() {
    Owner().Get<Engine::Label>()->SetRaycastTarget(true);
}

void ClickableText::OnPointerClick(const Engine::PointerEvent& event) {
    const Engine::Label& label = *Owner().Get<Engine::Label>();
    const int index = label.FindLinkAt(event.position);
    Base::Log::Info("ClickableText - linkIndex : {}", index);
    // A negative index means that the click met no link.
    if (index < 0)
        return;
    Base::Log::Info("ClickableText - linkId : {}", label.LinkId(index));
    Engine::Browser::Open(label.LinkId(index));
}

}  // namespace Game
