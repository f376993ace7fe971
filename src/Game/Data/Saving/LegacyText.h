#pragma once

#include "Game/Data/Saving/BaseData.h"

// The plain-text saves of early versions: one line for each field, "name=value". The first line of a name counts, and
// a value ends at a second "=".
namespace Game::BaseData {

using Lines = std::span<const std::string>;

// Takes every kind of line end, and drops a byte-order mark.
std::vector<std::string> SplitLines(std::string_view text);

std::optional<std::string> FindVariable(std::string_view name, Lines lines);
std::string TryGetVariableValueString(std::string_view name, Lines lines, std::string_view fallback = {});

int CheckLoadInt(std::string_view name, Lines lines, int fallback);
bool CheckLoadBool(std::string_view name, Lines lines, bool fallback);
Base::BigInteger CheckLoadBigInteger(std::string_view name, Lines lines, const Base::BigInteger& fallback);
std::string CheckLoadString(std::string_view name, Lines lines, std::string_view fallback);
Base::DateTime CheckLoadSimpleDateTime(std::string_view name, Lines lines);

// When no line has the name, these give `size` blank elements, whatever the fallback.
std::vector<int> CheckLoadIntArray(std::string_view name, int size, Lines lines, int fallback);
std::vector<bool> CheckLoadBoolArray(std::string_view name, int size, Lines lines, bool fallback);
std::vector<PetInfo> CheckLoadPetInfoArray(std::string_view name, int size, Lines lines);
std::vector<DailyDealInfo> CheckDailyDealInfoArray(std::string_view name, int size, Lines lines);
std::vector<DailyMissionData> CheckLoadDailyMissionDataArray(std::string_view name, int size, Lines lines);
std::vector<MailInfo> CheckLoadMailInfoArray(std::string_view name, int size, Lines lines);
std::vector<CompanionsLoadout> CheckLoadCompanionsLoadoutArray(std::string_view name, int size, Lines lines);

// Appends the line of an array. An empty one is written "?".
template <class Range>
void WriteArray(std::string& text, std::string_view name, const Range& array) {
    text += fmt::format("{}={}\n", name, std::ranges::empty(array) ? "?" : GetSerializedArray(array));
}

}  // namespace Game::BaseData
