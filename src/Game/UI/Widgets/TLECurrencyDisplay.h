#pragma once

#include "Engine/Scene/Behaviour.h"

#include <string>

namespace Game {

// The event currency that a reward brings, shown beside the currency's icon while an event's loot phase runs.
class TLECurrencyDisplay : public Engine::Behaviour {
public:
    // Space-grouped, in the text of `textKeyID` when there is one ("%amount%" stands for the figure, and the event's
    // currency has its own name); for exactly one, in that of `textOneKeyID` when there is one.
    void SetAmount(int amount);
    void AddAmount(int amount) { SetAmount(currentAmount + amount); }
    int CurrentAmount() const { return currentAmount; }

private:
    Engine::Ref<Engine::Label> amountText;
    std::string textKeyID;
    std::string textOneKeyID;
    int currentAmount = 0;

    DESCRIBE(TLECurrencyDisplay, Engine::Behaviour, amountText, textKeyID, textOneKeyID)
};

}  // namespace Game
