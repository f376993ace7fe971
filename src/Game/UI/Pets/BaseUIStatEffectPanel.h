#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Game {

class InfoButton;
class StatEffect;
class StatEffectAtlasSprites;

// A stat effect's icon, name and value, with an (i) for one that needs explaining.
class BaseUIStatEffectPanel : public Engine::Behaviour {
public:
    // No effect is logged, and changes nothing.
    virtual void SetStatEffect(Base::Ref<StatEffect> effect);
    Base::Ref<StatEffect> GetStatEffect() const { return statEffect; }
    void DisplayStatValue(std::string_view value);

protected:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<Engine::Image> iconImage;
    Engine::Ref<Engine::Label> info;
    Engine::Ref<Engine::Label> valueInfo;
    Engine::Ref<InfoButton> infoButton;
    Engine::Ref<StatEffectAtlasSprites> atlas;

private:
    void OnInfoButtonClicked(const InfoButton& button);

    Base::Ref<StatEffect> statEffect;

    DESCRIBE(BaseUIStatEffectPanel, Engine::Behaviour, iconImage, info, valueInfo, infoButton, atlas)
};

}  // namespace Game

// Compiled once, so that a subclass need not include all that the fields above refer to.
extern template const Base::Type& Base::TypeOf<Game::BaseUIStatEffectPanel>();
