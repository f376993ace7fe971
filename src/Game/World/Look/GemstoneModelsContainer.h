#pragma once

#include "Game/Data/Design/GemstonesParametersData.h"
#include "Hollowpine/Core/SingletonScriptableObject.h"

namespace Game {

// What each kind of gemstone looks like. A mesh is centred on its block, and its crystals stand out of all six faces.
class GemstoneModelsContainer : public Hollowpine::SingletonScriptableObject<GemstoneModelsContainer> {
public:
    struct GemstoneModel {
        GemstoneType gemstoneType{};
        Base::OptionalRef<Engine::Mesh> mesh;
        Base::OptionalRef<Engine::Material> material;
        Base::Color glowColor;

        DESCRIBE_RECORD(GemstoneModel, gemstoneType, mesh, material, glowColor)
    };

    // A kind without a model is an error in the log, and gets an empty one.
    GemstoneModel GetGemstoneModel(GemstoneType gemstoneType) const;

private:
    std::vector<GemstoneModel> _gemstoneParameters;

    DESCRIBE(GemstoneModelsContainer, Engine::Asset, _gemstoneParameters)
};

}  // namespace Game
