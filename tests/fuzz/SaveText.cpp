// The legacy plain-text save, and the readers of the texts inside any save. None of them may throw.
#include "Game/Data/Saving/LegacyText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Game::BaseData;
    constexpr int kSize = 4;
    const auto lines = SplitLines({reinterpret_cast<const char*>(data), size});

    CheckLoadInt("a", lines, 0);
    CheckLoadBool("a", lines, false);
    CheckLoadBigInteger("a", lines, 0);
    CheckLoadIntArray("a", kSize, lines, 0);
    CheckLoadBoolArray("a", kSize, lines, false);
    CheckDailyDealInfoArray("a", kSize, lines);
    CheckLoadDailyMissionDataArray("a", kSize, lines);
    CheckLoadMailInfoArray("a", kSize, lines);
    TryParseIntList(CheckLoadString("a", lines, ""));

    // What has been read once is stable from then on.
    const auto pets = CheckLoadPetInfoArray("a", kSize, lines);
    const std::string date = CheckLoadSimpleDateTime("a", lines).ToString();
    if (TryParsePetInfoArray(GetSerializedArray(pets), kSize) != pets || TryParseDateTime(date).ToString() != date)
        std::abort();
    return 0;
}
