// What each player holds of the currencies that the content defines ("Currency.NAME", its "m_Id" and
// "m_InitialAmount"). A currency that the player never changed holds its initial amount and is not listed.
#include "Server/Catalogue.h"
#include "Server/Database.h"
#include "Server/Routes/Routes.h"

#include <nlohmann/json.hpp>

namespace Server::Routes {

using nlohmann::json;

namespace {

constexpr std::string_view kCurrencyType = "Currency.";

std::optional<int64_t> InitialAmount(const Call& call, const std::string& currency) {
    for (const json& content : call.catalogue.Contents(call.now)) {
        const json& properties = content.at("properties");
        if (content.at("contentId").get<std::string>().starts_with(kCurrencyType) &&
            properties.value("m_Id", "") == currency)
            return properties.value("m_InitialAmount", int64_t{0});
    }
    return std::nullopt;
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

// The changes are applied together or not at all: the route's transaction takes back a refused one's forerunners.
Response UpdateInventory(const Call& call) {
    const json body = call.Body();
    for (const json& change : ListIn(body, "currencies")) {
        if (!change.is_object())
            throw Refusal(Status::BadRequest, "BadBody");
        const std::string& currency = TextIn(change, "id");
        const int64_t amount = IntegerIn(change, "amount");
        const auto initial = InitialAmount(call, currency);
        if (!initial)
            throw Refusal(Status::NotFound, "NoSuchCurrency");
        const auto held = call.database.First("SELECT amount FROM currencies WHERE account = ? AND currency = ?",
                                              {call.account, currency});
        const int64_t before = held ? held->Integer(0) : *initial;
        int64_t after = 0;
        if (__builtin_add_overflow(before, amount, &after) || after < 0)
            throw Refusal(Status::Conflict, "NotEnough");
        call.database.Run("REPLACE INTO currencies VALUES (?, ?, ?)", {call.account, currency, after});
    }
    return Reply(View(call));
}

}  // namespace Server::Routes
