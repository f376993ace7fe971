/*
 * Turns the authored event into the record the game reads, and takes item worths back from such a
 * record.
 */
#include "Game/Events/TLEParametersDataScriptable.h"

#include "Base/Log.h"
#include "Game/Pets/PetData.h"

namespace Game {

REGISTER(TLEParametersDataScriptable)

TLEParametersDataScriptable::TLEParametersDataScriptable() {
    values.TLEEventName = "Halloween";
    values.shopTLEKeyOffer1Price = 25;
    values.shopTLEKeyOffer2Price = 50;
    values.shopTLEKeyOffer3Price = 100;
}

std::unique_ptr<QZR::GameData::GameDataRecord> TLEParametersDataScriptable::GenerateDataObject() const {
    Base::Log::Info("GenerateObject called from TLEParametersDataScriptable");
    // Works on a copy, so the resets below leave the authored values as they are.
    auto record = std::make_unique<TLEParametersData>(values);
    // The version, the dates and the unlock-all price are the backend's, never the authored event's.
    const TLEParametersData unset;
    record->TLERequiredVersion = unset.TLERequiredVersion;
    record->TLEStartDate = unset.TLEStartDate;
    record->TLEAnnoucementEndDate = unset.TLEAnnoucementEndDate;
    record->TLELootEndDate = unset.TLELootEndDate;
    record->TLECompleteEndDate = unset.TLECompleteEndDate;
    record->unlockAllPrice = unset.unlockAllPrice;
    // The list asset is the only source of these ids: those held in the authored values are
    // dropped, empty entries are skipped, and without a list the record names no pets.
    record->allTLEPetIds.clear();
    for (const auto& pet : allTLEPetDataList ? allTLEPetDataList->GetPetDatas() : PetDatas()) {
        if (pet)
            record->allTLEPetIds.push_back(pet->ID());
    }
    return record;
}

void TLEParametersDataScriptable::ApplyDataObject(const QZR::GameData::GameDataRecord& object) {
    // The pointer form of the cast gives null for another record type instead of throwing, so a
    // wrong object is logged and the values stay unchanged.
    if (const auto* record = dynamic_cast<const TLEParametersData*>(&object))
        values.TLEItemDestroyedRewardAmount = record->TLEItemDestroyedRewardAmount;
    else
        LogWrongType(object);
}

}  // namespace Game
