#pragma once

#include "Base/Event.h"
#include "Game/Analytics/AnalyticsWrapper.h"
#include "Game/Pets/PetTypes.h"
#include "Game/Pets/Roster/LevelUpOfferPetData.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Game {

class FamilyPromotion;

// What a pet-family offer sells: while the family has locked pets, all of them at once; once none is locked, the eggs
// that bring each of its pets up to the level that the player's other pets of the same rarity have on average. The
// shop's slide, the HUD button and the two popups all judge and buy it through these.
namespace PetFamilyOffer {

// By rarity, the average base level of the player's unlocked pets outside the family, rounded down; 1 for a rarity of
// which the player owns none outside it.
std::array<int, 4> ReferenceLevels(PetCategory family);

// The unlocked pets of the family that need eggs to reach the level of their rarity, in roster order.
std::vector<LevelUpOfferPetData> LevelUpLines(PetCategory family);
PetDatas PetsOf(const std::vector<LevelUpOfferPetData>& lines);

// The first active family promotion, when its family has a locked pet or one to level up.
std::shared_ptr<const FamilyPromotion> AvailablePromotion();
bool IsAvailable();

// Unlocks the pets of the list that are still locked and charges the price, only when one was. False when none was.
// Announced as the event's own group offers are, on TLEManager::onUnlockAllOfferBought and onLevelUpAllOfferBought.
bool PurchaseUnlockAll(const PetDatas& pets, int price);
// Gives each line its eggs and charges the price, only when a line had some. False when none had.
bool PurchaseLevelUpAll(const std::vector<LevelUpOfferPetData>& lines, int price);

// The answers as analytics writes them: "refused" (0), "cannot_affort" (1), "bought" (2).
std::string AnswerText(bool response, bool couldAfford);
int AnswerCode(bool response, bool couldAfford);
// The pets of an answer, in the layout that the other dynamic offers report.
std::string UnlockPetsText(const PetDatas& pets);
std::string LevelUpPetsText(const std::vector<LevelUpOfferPetData>& lines);

// The answer of a group offer, on the events of its class `T`: its own, and the analytics' (the one with the pets'
// text only when `T` has it).
template <class T>
void RaiseAnswer(std::string_view offerName, bool response, bool couldAfford, int price,
                 const std::function<std::string()>& petsText) {
    T::onOfferAnswered.Raise(response);
    if constexpr (requires { T::onOfferAnsweredAnalytics; }) {
        if (T::onOfferAnsweredAnalytics.HasListeners())
            T::onOfferAnsweredAnalytics.Raise(AnswerCode(response, couldAfford), std::string(offerName), petsText(),
                                              price);
    }
    T::onOfferAnsweredAnalyticsDTD.Raise(std::string(offerName), AnswerText(response, couldAfford), price,
                                         AnalyticsWrapper::CurrencyId::DIAMONDS);
}

}  // namespace PetFamilyOffer

}  // namespace Game
