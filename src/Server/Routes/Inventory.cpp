// What each player holds of the currencies that the content defines ("Currency.NAME", its "m_Id" and
// "m_InitialAmount"). A currency that the player never changed holds its initial amount and is not listed.
#include "Server/Catalogue.h"
#include "Server/Database.h"
#include "Server/Routes/Routes.h"

#include <nlohmann/json.hpp>

#include <map>

namespace Server::Routes {

using nlohmann::json;

namespace {

constexpr std::string_view kCurrencyType = "Currency.";
// The game sends a few changes at a time; the bound keeps any one request short, as requests are answered in turn.
constexpr size_t kMaxChanges = 1000;

using Amounts = std::map<std::string, int64_t, std::less<>>;

// Each currency's initial amount, by id. Resolving the contents is the dear part, so it is done once a request.
Amounts InitialAmounts(const Call& call) {
    Amounts amounts;
    for (const json& content : call.catalogue.Contents(call.now)) {
        const json& properties = content.at("properties");
        if (content.at("contentId").get_ref<const std::string&>().starts_with(kCurrencyType))
            amounts.emplace(properties.value("m_Id", ""), properties.value("m_InitialAmount", int64_t{0}));
    }
    return amounts;
}

json View(const Call& call) {
    json currencies = json::object();
    for (const Row& row : call.database.Run(
             "SELECT currency, amount FROM currencies WHERE account = ? ORDER BY currency", {call.account}))
        currencies[row.Text(0)] = row.Integer(1);
    return {{"currencies", currencies}, {"items", json::object()}};
}

}  // namespace

Response GetInventory(const Call& call) {
    return Reply(View(call));
}

// The changes are applied together or not at all, each in its turn, so a balance may not dip below zero on the way.
// They are summed first and each currency written once.
Response UpdateInventory(const Call& call) {
    const json body = call.Body();
    const json& changes = ListIn(body, "currencies");
    if (changes.size() > kMaxChanges)
        throw Refusal(Status::TooLarge, "TooLarge");
    const Amounts initial = InitialAmounts(call);
    Amounts balances;
    for (const json& change : changes) {
        if (!change.is_object())
            throw Refusal(Status::BadRequest, "BadBody");
        const std::string& currency = TextIn(change, "id");
        const int64_t amount = IntegerIn(change, "amount");
        auto balance = balances.find(currency);
        if (balance == balances.end()) {
            const auto start = initial.find(currency);
            if (start == initial.end())
                throw Refusal(Status::NotFound, "NoSuchCurrency");
            const auto held = call.database.First("SELECT amount FROM currencies WHERE account = ? AND currency = ?",
                                                  {call.account, currency});
            balance = balances.emplace(currency, held ? held->Integer(0) : start->second).first;
        }
        int64_t after = 0;
        if (__builtin_add_overflow(balance->second, amount, &after) || after < 0)
            throw Refusal(Status::Conflict, "NotEnough");
        balance->second = after;
    }
    for (const auto& [currency, amount] : balances)
        call.database.Run("REPLACE INTO currencies VALUES (?, ?, ?)", {call.account, currency, amount});
    return Reply(View(call));
}

}  // namespace Server::Routes
