/*
 * Turns shop offer names into text and back through one table that both directions scan, so a
 * spelling written by the first is read by the second. A value outside the table is written as a
 * bare number, which the reader refuses.
 */
#include "Game/Shop/OfferTypes.h"

#include <array>
#include <charconv>
#include <utility>

namespace Game {
namespace {

using enum OfferName;

// A new enumerator needs a row here and a larger array size; without the row it is written as its
// number and cannot be parsed.
constexpr std::array<std::pair<OfferName, std::string_view>, 22> kOfferNames{{
    {DiamondsToGold001, "DiamondsToGold001"}, {DiamondsToGold002, "DiamondsToGold002"},
    {DiamondsToGold003, "DiamondsToGold003"}, {DiamondsToEggs001, "DiamondsToEggs001"},
    {DiamondsToEggs002, "DiamondsToEggs002"}, {DiamondsToEggs003, "DiamondsToEggs003"},
    {KeyToEggs001, "KeyToEggs001"},           {KeyToEggs002, "KeyToEggs002"},
    {KeyToEggs003, "KeyToEggs003"},           {DiamondsPack001, "DiamondsPack001"},
    {DiamondsPack002, "DiamondsPack002"},     {DiamondsPack003, "DiamondsPack003"},
    {DiamondsPack004, "DiamondsPack004"},     {DiamondsPack005, "DiamondsPack005"},
    {DiamondsPack006, "DiamondsPack006"},     {DailyDeal001, "DailyDeal001"},
    {DailyDeal002, "DailyDeal002"},           {DailyDeal003, "DailyDeal003"},
    {DailyDeal004, "DailyDeal004"},           {DailyDeal005, "DailyDeal005"},
    {DailyDeal006, "DailyDeal006"},           {PiggyBank, "PiggyBank"},
}};

}  // namespace

std::string OfferNameText(OfferName name) {
    for (const auto& [value, text] : kOfferNames) {
        if (value == name)
            return std::string(text);
    }
    return std::to_string(static_cast<int>(name));
}

std::optional<OfferName> ParseOfferName(std::string_view text) {
    for (const auto& [value, spelling] : kOfferNames) {
        if (spelling == text)
            return value;
    }
    // Reached by text that is no spelling, such as "100", which gives KeyToEggs001.
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be the number: "100x" is refused because parsing stops before its end,
    // and so is a number too large for an int.
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    // A number in a gap between the groups, such as 6, matches no row.
    for (const auto& [value, spelling] : kOfferNames) {
        if (static_cast<int>(value) == number)
            return value;
    }
    return std::nullopt;
}

}  // namespace Game
