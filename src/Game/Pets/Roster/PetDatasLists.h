#pragma once

#include "Engine/Assets/Asset.h"
#include "Game/Pets/PetTypes.h"

namespace Game {

// A set of pets that one feature hands to another.
class IPetDatasList {
public:
    virtual ~IPetDatasList() = default;
    virtual const PetDatas& GetPetDatas() const = 0;
};

// The whole roster.
class AllPetDatasList : public IPetDatasList {
public:
    const PetDatas& GetPetDatas() const override;
};

class CustomPetDatasList : public IPetDatasList {
public:
    explicit CustomPetDatasList(PetDatas pets = {}) : m_PetDatas(std::move(pets)) {}
    const PetDatas& GetPetDatas() const override { return m_PetDatas; }

    PetDatas m_PetDatas;
};

// A hand-made list in the data assets.
class PetDataListScriptable : public Engine::Asset, public IPetDatasList {
public:
    const PetDatas& GetPetDatas() const override { return m_PetDatas; }

private:
    PetDatas m_PetDatas;

    DESCRIBE(PetDataListScriptable, Engine::Asset, m_PetDatas)
};

}  // namespace Game
