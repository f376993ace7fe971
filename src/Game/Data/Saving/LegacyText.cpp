/*
 * Reads typed values out of the "name=value" lines of a legacy save. SplitLines turns the text
 * into lines, FindVariable finds the raw text of one name, and the loaders pass that text to the
 * matching parser. Lists take one of two ways: LoadArray leaves the length of a list that was
 * found to its parser, while LoadRecords forces it to the size asked for.
 */
#include "Game/Data/Saving/LegacyText.h"

namespace Game::BaseData {
namespace {

size_t Count(int size) {
    // A size below zero becomes 0; cast as it is, -1 would turn into the largest size_t.
    return static_cast<size_t>(std::max(size, 0));
}

template <class Parse, class... Fallback>
auto LoadArray(std::string_view name, int size, Lines lines, Parse parse, Fallback... fallback) {
    using Array = decltype(parse("", size, fallback...));
    const auto text = FindVariable(name, lines);
    // With size 3 and fallback 7, an absent name gives the integers 0, 0, 0: the fallback goes to
    // the parser alone.
    return text ? parse(*text, size, fallback...) : Array(Count(size));
}

template <class Record>
std::vector<Record> LoadRecords(std::string_view name, int size, Lines lines) {
    auto records = TryParseList(TryGetVariableValueString(name, lines),
                                [](std::string_view piece) { return std::optional(Record::Parse(piece)); });
    // Pads with blank records or cuts the surplus: five records with size 3 lose the last two.
    records.resize(Count(size));
    return records;
}

}  // namespace

std::vector<std::string> SplitLines(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Left in place, the mark would become part of the first name, and that field would not be
    // found.
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    // "a\r\nb" becomes "a\n\nb", and dropping the empty piece leaves "a" and "b".
    return Base::Split(Base::Replace(text, "\r", "\n"), '\n', Base::EmptyPieces::Drop);
}

std::optional<std::string> FindVariable(std::string_view name, Lines lines) {
    for (const std::string_view line : lines) {
        const size_t sign = line.find('=');
        if (sign != std::string_view::npos && line.substr(0, sign) == name) {
            const std::string_view rest = line.substr(sign + 1);
            // "gold=12=x" gives "12"; with no second sign, find returns npos and substr takes the
            // whole rest.
            return std::string(rest.substr(0, rest.find('=')));
        }
    }
    return std::nullopt;
}

std::string TryGetVariableValueString(std::string_view name, Lines lines, std::string_view fallback) {
    // The fallback is for an absent name; a line "name=" gives an empty text.
    return FindVariable(name, lines).value_or(std::string(fallback));
}

int CheckLoadInt(std::string_view name, Lines lines, int fallback) {
    return TryParseInt(TryGetVariableValueString(name, lines), fallback);
}

bool CheckLoadBool(std::string_view name, Lines lines, bool fallback) {
    return TryParseBool(TryGetVariableValueString(name, lines), fallback);
}

Base::BigInteger CheckLoadBigInteger(std::string_view name, Lines lines, const Base::BigInteger& fallback) {
    return TryParseBigInt(TryGetVariableValueString(name, lines), fallback);
}

std::string CheckLoadString(std::string_view name, Lines lines, std::string_view fallback) {
    return TryGetVariableValueString(name, lines, fallback);
}

Base::DateTime CheckLoadSimpleDateTime(std::string_view name, Lines lines) {
    return TryParseSimpleDateTime(TryGetVariableValueString(name, lines));
}

std::vector<int> CheckLoadIntArray(std::string_view name, int size, Lines lines, int fallback) {
    return LoadArray(name, size, lines, TryParseIntArray, fallback);
}

std::vector<bool> CheckLoadBoolArray(std::string_view name, int size, Lines lines, bool fallback) {
    return LoadArray(name, size, lines, TryParseBoolArray, fallback);
}

std::vector<PetInfo> CheckLoadPetInfoArray(std::string_view name, int size, Lines lines) {
    return LoadRecords<PetInfo>(name, size, lines);
}

std::vector<DailyDealInfo> CheckDailyDealInfoArray(std::string_view name, int size, Lines lines) {
    return LoadRecords<DailyDealInfo>(name, size, lines);
}

std::vector<DailyMissionData> CheckLoadDailyMissionDataArray(std::string_view name, int size, Lines lines) {
    return LoadArray(name, size, lines, TryParseDailyMissionDataArray);
}

std::vector<MailInfo> CheckLoadMailInfoArray(std::string_view name, int size, Lines lines) {
    return LoadRecords<MailInfo>(name, size, lines);
}

std::vector<CompanionsLoadout> CheckLoadCompanionsLoadoutArray(std::string_view name, int size, Lines lines) {
    return LoadRecords<CompanionsLoadout>(name, size, lines);
}

}  // namespace Game::BaseData
