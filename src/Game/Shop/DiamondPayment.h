#pragma once

#include "Engine/Scene/Component.h"

#include <functional>
#include <optional>

namespace Game {

// The way to be paid in diamonds. Every requester hears the same answer event, so in the whole game at most one
// purchase is armed: from its own affordable press until the answer, or until its object or the confirmation goes away.
//
//     DiamondPayment::Of(*this).Request(price, [this](int price) { /* spend `price`, and deliver */ });
//
// It lives on the requester's object, so the callbacks may capture the requester.
class DiamondPayment : public Engine::Component {
public:
    // Is handed the price that the player has accepted, which is the one to charge.
    using Purchase = std::function<void(int price)>;
    // The player has said no, or the confirmation has gone without an answer.
    using Refusal = std::function<void()>;

    static DiamondPayment& Of(const Engine::Component& requester);

    // Arms, and asks the player. A small price is bought inside this call. False when diamonds are short, and then the
    // diamond packs are offered.
    bool Request(int price, Purchase purchase, Refusal refusal = {});
    // Only arms: for the press of a UI_HCButton, which goes on to ask by itself.
    bool Arm(int price, Purchase purchase, Refusal refusal = {});
    // Takes the question back, and calls neither callback.
    void Cancel();
    bool IsArmed() const { return pending.has_value(); }

private:
    struct Pending {
        int price;
        Purchase purchase;
        Refusal refusal;
    };

    void OnDisable() override { Cancel(); }
    void OnAnswer(bool accepted);
    void OnDismissed() { OnAnswer(false); }
    Pending Disarm();

    static inline Engine::Ref<DiamondPayment> lastArmed;
    std::optional<Pending> pending;

    DESCRIBE(DiamondPayment, Engine::Component)
};

}  // namespace Game
