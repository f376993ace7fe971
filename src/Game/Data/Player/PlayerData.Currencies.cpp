/*
 * Changes the player's stocks of currency and tells the listeners. Add and Spend methods work out
 * a new total and pass it to the matching Set method, which stores it and raises the changed
 * event; a Spend then raises an event of its own. SetStock floors totals at 0, so a plain Spend
 * does not fail for lack of stock; SpendKeys and PurchaseTLECurrencyWithDiamonds check the stock
 * first. Tesseracts differ: a negative total throws.
 */
#include "Game/Data/Player/PlayerData.h"

#include "Base/Maths.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Events/TLEParametersData.h"

namespace Game {
namespace {

using Base::SaturatingAdd;

int Less(int stock, int amount) {
    // The amount is widened before it is negated, since the negative of the lowest int does not
    // fit an int. The result may be below 0: Less(5, 8) is -3, and SetStock does the flooring.
    return SaturatingAdd(stock, -int64_t{amount});
}

template <class Amount>
void SetStock(Amount& stock, const Amount& amount, const Base::Event<Amount>& onChanged) {
    // Stored before the event, so a listener that reads the profile finds the same floored amount
    // that it is handed. An unchanged amount raises the event too.
    stock = std::max<Amount>(amount, 0);
    onChanged.Raise(stock);
}

}  // namespace

void PlayerData::SetGold(const BigInteger& amount, bool /*fireEvent*/) {
    SetStock(gold, amount, onGoldChanged);
}

void PlayerData::AddGold(BigInteger amount) {
    if (amount < 0) {
        Base::Log::Error("Tried to add negative amount of gold.");
    } else if (amount > 0) {
        SetGold(gold + amount);
        onGoldAdded.Raise(std::move(amount));
    }
}

void PlayerData::SpendGold(BigInteger amount, bool fireEvent) {
    if (amount < 0) {
        Base::Log::Error("Tried to spend negative amount of gold.");
        return;
    }
    SetGold(gold - amount);
    // The flag silences only this event, as SetGold has already raised onGoldChanged. The amount
    // is the one asked for: spending 50 out of 30 leaves 0 and reports 50.
    if (fireEvent)
        onGoldSpent.Raise(std::move(amount));
}

void PlayerData::SetDiamonds(int newAmount, Text context, Text offerName, Text transactionId) {
    // Taken before SetStock overwrites the old stock. Only a rise counts toward the lifetime
    // total: going from 20 to 50 adds 30, and going back adds nothing.
    const int delta = Less(newAmount, diamonds);
    if (delta > 0)
        AddLifetimeDiamonds(delta);
    SetStock(diamonds, newAmount, onDiamondsChanged);
    // An empty context keeps a change out of the analytics, but onDiamondsChanged has been raised
    // all the same.
    if (!context.empty())
        onDiamondsChangedAnalytics.Raise(context, delta, offerName, transactionId);
}

void PlayerData::AddDiamonds(int amount, Text origin, Text offerName, Text transactionId) {
    SetDiamonds(SaturatingAdd(diamonds, amount), origin, offerName, transactionId);
}

void PlayerData::SpendDiamonds(int amount, Text origin, Text offerName) {
    SetDiamonds(Less(diamonds, amount), origin, offerName);
    onDiamondsSpent.Raise(amount, origin);
}

void PlayerData::AddLifetimeDiamonds(int amount) {
    SetLifetimeDiamonds(SaturatingAdd(lifetimeDiamonds, amount));
}

void PlayerData::SetKeys01(int amount) {
    SetStock(keys01, amount, onKeys01Changed);
}

void PlayerData::AddKeys01(int amount) {
    SetKeys01(SaturatingAdd(keys01, amount));
}

void PlayerData::SpendKeys01(int amount) {
    SetKeys01(Less(keys01, amount));
    onKeys01Spent.Raise(amount);
}

void PlayerData::SetKeys02(int amount) {
    SetStock(keys02, amount, onKeys02Changed);
}

void PlayerData::AddKeys02(int amount) {
    SetKeys02(SaturatingAdd(keys02, amount));
}

void PlayerData::SpendKeys02(int amount) {
    SetKeys02(Less(keys02, amount));
    onKeys02Spent.Raise(amount);
}

void PlayerData::SetKeys03(int amount) {
    SetStock(keys03, amount, onKeys03Changed);
}

void PlayerData::AddKeys03(int amount) {
    SetKeys03(SaturatingAdd(keys03, amount));
}

void PlayerData::SpendKeys03(int amount) {
    SetKeys03(Less(keys03, amount));
    onKeys03Spent.Raise(amount);
}

int PlayerData::GetKeyAmount(int keyIndex) const {
    const std::array keys{keys01, keys02, keys03};
    if (keyIndex < 1 || keyIndex > std::ssize(keys))
        throw Base::RangeError("Unknown key index {}", keyIndex);
    return keys[keyIndex - 1];
}

void PlayerData::SpendKeys(int keyIndex, int amount) {
    constexpr std::array kSpend{&PlayerData::SpendKeys01, &PlayerData::SpendKeys02, &PlayerData::SpendKeys03};
    // Throws for an index outside 1 to 3, which also guards the lookup in kSpend below. That list
    // has to keep the order of the array in GetKeyAmount.
    const int current = GetKeyAmount(keyIndex);
    // Checked here because the three methods in kSpend would floor a shortage at 0 and carry on.
    if (current < amount)
        throw Base::Error("Unable to spend {} amount of Keys0{} (current amount: {}).", amount, keyIndex, current);
    (this->*kSpend[keyIndex - 1])(amount);
}

void PlayerData::SetTLECurrency(int newAmount, Text origin, Text offerName, Text transactionId) {
    const int delta = Less(newAmount, tleCurrency);
    SetStock(tleCurrency, newAmount, onTLECurrencyChanged);
    if (!origin.empty())
        onTLECurrencyChangedAnalytics.Raise(origin, delta, offerName, transactionId);
}

void PlayerData::AddTLECurrency(int amount, Text origin, Text offerName) {
    SetTLECurrency(SaturatingAdd(tleCurrency, amount), origin, offerName);
}

void PlayerData::SpendTLECurrency(int amount, Text origin, Text offerName) {
    SetTLECurrency(Less(tleCurrency, amount), origin, offerName);
    onTLECurrencySpent.Raise(amount);
}

int PlayerData::PurchaseTLECurrencyWithDiamonds(int amountOfDiamonds, Text origin, Text offerName) {
    if (diamonds < amountOfDiamonds) {
        Base::Log::Error("Tried to use {} diamonds out of {}.", amountOfDiamonds, diamonds);
        return 0;
    }
    const int gained = DesignData().GetTLEParametersData()->ConvertDiamondsIntoTLECurrency(amountOfDiamonds);
    // The gain comes before the spending, so listeners to the currency's events still see the old
    // diamond stock.
    AddTLECurrency(gained, origin, offerName);
    SpendDiamonds(amountOfDiamonds, origin, offerName);
    return gained;
}

void PlayerData::SetTesseracts(const BigInteger& newAmount, bool isAuto) {
    if (newAmount < 0)
        throw Base::RangeError("Tesseracts cannot go below 0.");
    // Has to run while tesseracts still holds the old amount. From 100 to 150 the lifetime total
    // grows by 50; a fall leaves it as it is.
    if (newAmount > tesseracts)
        lifetimeTesseracts += newAmount - tesseracts;
    tesseracts = newAmount;
    // An automatic change skips only the event; the amount and the lifetime total are updated
    // either way.
    if (!isAuto)
        onTesseractsChanged.Raise(tesseracts);
}

void PlayerData::SetShards(const BigInteger& amount) {
    SetStock(shards, amount, onShardsChanged);
}

void PlayerData::AddShards(const BigInteger& amount) {
    if (amount != 0)
        SetShards(shards + amount);
}

// The setters of these three take more than an amount, so a script that sets one by name writes its field.
void PlayerData::OnFieldsChanged() {
    // All three are raised whichever field was written, each with its present value. No analytics
    // event or lifetime total goes with them.
    onDiamondsChanged.Raise(diamonds);
    onTLECurrencyChanged.Raise(tleCurrency);
    onTesseractsChanged.Raise(tesseracts);
}

}  // namespace Game
