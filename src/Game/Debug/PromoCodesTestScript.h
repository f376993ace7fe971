#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Engine {
class InputField;
}

namespace Game {

// A test screen that tries the promo code typed in its field against the backend, and logs the answer.
class PromoCodesTestScript : public Engine::Behaviour {
public:
    void CheckPromoCode();

private:
    void Start() override;
    Engine::Routine TryPromoCode(std::string code);

    Engine::Ref<Engine::InputField> input;

    DESCRIBE(PromoCodesTestScript, Engine::Behaviour, input, CheckPromoCode)
};

}  // namespace Game
