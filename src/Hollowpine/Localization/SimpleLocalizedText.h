#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Hollowpine {

class LocalizedText;

// Puts a LocalizedText on the label of its object whenever it is enabled.
class SimpleLocalizedText : public Engine::Behaviour {
public:
    Base::OptionalRef<LocalizedText> localizedText;

private:
    void OnEnable() override;

    Base::Ref<Engine::Label> _text;

    DESCRIBE(SimpleLocalizedText, Engine::Behaviour, localizedText)
};

}  // namespace Hollowpine
