/*
 * Declares the row controller for a pet's effects and average damage. Its settings, listed in
 * DESCRIBE, are the kind of stat, the localization keys and the icon atlas. The drawing methods
 * are const and get the pet and the row as arguments, so nothing about either is kept between
 * calls.
 */
#pragma once

#include "Game/Pets/PetTypes.h"
#include "Game/UI/Pets/APetStatViewController.h"

namespace Game {

class StatEffectAtlasSprites;
struct PetEffectData;

// A pet's first active or passive effect, or its damage a second, with what the next level would add.
class PetStatViewController : public APetStatViewController {
public:
    enum class PetStatType : uint8_t { ACTIVE, PASSIVE, AVERAGE_DPS_WITH_ATTACK_SPEED };

    // Pairs a stacking type with the key of the text that stands for %StackCondition%.
    struct StackingTypeLoc {
        PetEffectStackingTypeEnum stackingType{};
        std::string loc;

        DESCRIBE_RECORD(StackingTypeLoc, stackingType, loc)
    };

    void Check() const override;

private:
    void Draw(const PetData& pet, PetStatView& view) const override;
    void DrawEffect(const PetData& pet, PetStatView& view, bool isActive) const;
    void DrawAverageDPS(const PetData& pet, PetStatView& view) const;
    std::string StackingSentence(const PetEffectData& effect, std::string_view name, int level) const;
    std::string GetStackingTypeLoc(PetEffectStackingTypeEnum type) const;

    PetStatType _statType = PetStatType::ACTIVE;
    std::string _petEffectStackingMainSentenceLoc = "GUI_pet_effect_stacking_description_1";
    // Searched from the front, so the first of two entries for one type wins.
    std::vector<StackingTypeLoc> _petEffectStackingTypeLocs;
    std::string _averageDPSLock = "GUI_Page_content_32";
    Engine::Ref<StatEffectAtlasSprites> statAtlas;

    DESCRIBE(PetStatViewController, APetStatViewController, _statType, _petEffectStackingMainSentenceLoc,
             _petEffectStackingTypeLocs, _averageDPSLock, statAtlas)
};

}  // namespace Game
