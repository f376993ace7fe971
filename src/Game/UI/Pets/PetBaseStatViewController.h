/*
 * Declares a row controller whose two settings, the kind of number and the key of its title, are
 * listed in DESCRIBE, while the pet and the row come in with each Draw call.
 */
#pragma once

#include "Game/UI/Pets/APetStatViewController.h"

namespace Game {

// One of the numbers of a pet's attack.
class PetBaseStatViewController : public APetStatViewController {
public:
    enum class PetBaseStatType : uint8_t { DAMAGE, ATTACK_SPEED, CRITICAL, PROJECTILES_AMOUNT, NUMBER_OF_HITS };

    void Check() const override;

private:
    void Draw(const PetData& pet, PetStatView& view) const override;
    std::string ValueText(const PetData& pet) const;

    PetBaseStatType _statType = PetBaseStatType::DAMAGE;
    std::string _titleLoc = "GUI_Page_content_28";

    DESCRIBE(PetBaseStatViewController, APetStatViewController, _statType, _titleLoc)
};

}  // namespace Game
