#pragma once

#include "Base/Event.h"
#include "Engine/Scene/Behaviour.h"

namespace Game {

// The small (i). A press brings up the one InfoPanel beside it; the screen that owns the button hears the same event,
// and fills the bubble when the button is its own.
class InfoButton : public Engine::Behaviour {
public:
    // The side or corner of the bubble at which the button stands.
    enum class PanelAnchor { Left, Right, Top, Bottom, BottomMiddleRight, BottomRight };

    static inline Base::Event<InfoButton&> onInfoButtonClicked;

    PanelAnchor GetPanelAnchor() const { return _panelAnchor; }
    void InfoButtonClicked() { onInfoButtonClicked.Raise(*this); }

private:
    PanelAnchor _panelAnchor = PanelAnchor::Left;

    DESCRIBE(InfoButton, Engine::Behaviour, _panelAnchor, InfoButtonClicked)
};

}  // namespace Game
