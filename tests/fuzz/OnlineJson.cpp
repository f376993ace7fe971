// What comes from the cloud as JSON: a cloud save's files, a remote value that holds a date, and an override of the
// design data. The first byte picks the reader. None may throw anything but a format error, a cloud file once read
// writes out the same at every later pass, and a record that has been overridden still prints.
#include "Base/Errors.h"
#include "Base/Files.h"
#include "Base/Log.h"
#include "Base/Reflection/Json.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/GameProgressionData.h"
#include "Game/Data/Design/GemstonesParametersData.h"
#include "Game/Data/Design/GiftBoxParametersData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Design/WorldParametersData.h"
#include "Game/Data/Saving/Cloud/CloudSaveFiles.h"
#include "Game/Events/TLEParametersData.h"
#include "Game/Meta/Calendar/DailyConnectionRewardContainer.h"
#include "Game/Meta/Metagoals/MetagoalRewardDataContainer.h"
#include "Game/Online/AppPlatformManager.h"
#include "Game/Pets/Eggs/EggsDistributionData.h"
#include "Game/Pets/PetGameDataContainer.h"
#include "Services/AppPlatform/RemoteConfig.h"

#include <nlohmann/json.hpp>

#include <tuple>

namespace {

using namespace Game;

struct Quiet : Base::Log::Handler {
    void Write(Base::Log::Level, std::string_view) override {}
};

// A fixed time, so that an input behaves the same at every run.
const Base::DateTime kNow(2027, 1, 4, 9);

// Nothing is caught here, so an exception from any of these calls ends the fuzz run. An empty
// result is the accepted way to refuse a text.
void ReadCloudFile(std::string_view text) {
    const auto data = CloudSaveFiles::FromJson(text);
    if (!data)
        return;
    // The comparison starts from the first rewriting and not from the input, whose spacing or key
    // order may differ without any loss.
    const std::string once = CloudSaveFiles::ToJson(*data);
    const auto again = CloudSaveFiles::FromJson(once);
    if (!again || CloudSaveFiles::ToJson(*again) != once)
        std::abort();
    // Both members are filled from the input, so that printing and the choice between saves work
    // on fuzzed data.
    DataInstance cloud;
    cloud.appData = data;
    cloud.allPlayerData = again;
    (void)cloud.ToString();
    (void)CloudSaveFiles::KeepsLocalSave(cloud, 3, kNow, kNow);
}

void ReadRemoteDate(std::string_view text) {
    // The key must match the one asked for below, or the input would never reach the date reader.
    Services::RemoteConfig::Activate("fuzz_date", std::string(text));
    (void)AppPlatformManager::GetAppPlatformRemoteConfigDate("fuzz_date", kNow);
}

// The ten records as the shipped files make them.
template <class... Record>
struct Records {
    Records() {
        // Found from the executable: /x/bin/fuzz leads to /x/share/orbix, so the program must sit
        // one folder below the root that holds share.
        const auto folder = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "share/orbix";
        const auto read = [&](auto& record) {
            // The file is named after the record's reflected type, so renaming a type means
            // renaming its file.
            const auto file = folder / "design" / (std::string(Base::PlaceOf(record).type->Name()) + ".json");
            Base::ReadJsonText(Base::PlaceOf(record), Base::Files::Read(file));
        };
        std::apply([&](auto&... record) { (read(record), ...); }, shipped);
    }

    void Override(const nlohmann::json& entries) const {
        // Works on a copy, so that one input's overrides do not carry over into the next.
        std::tuple<Record...> records = shipped;
        // Each record is offered all the entries and is written out before the next one's turn.
        // The text is dropped, since only a failure matters.
        std::apply(
            [&](auto&... record) {
                ((OrbixGameDataService::OverrideGameData(record, entries),
                  (void)Base::WriteJson(Base::PlaceOf(record))),
                 ...);
            },
            records);
    }

    std::tuple<Record...> shipped;
};

void OverrideDesignData(std::string_view text) {
    // Loaded once, on the first input that gets here, and outside the try below, so that a broken
    // shipped file is not taken for a refused input.
    static const Records<GameProgressionData, EggsDistributionData, PetGameDataContainer, GameParametersData,
                         WorldParametersData, GemstonesParametersData, MetagoalRewardDataContainer,
                         GiftBoxParametersData, DailyConnectionRewardContainer, TLEParametersData>
        records;
    nlohmann::json entries;
    try {
        entries = Base::ParseJson(text);
    } catch (const Base::FormatError&) {
        return;
    }
    // Valid JSON that is no object, such as 7 or [1], is passed over.
    if (entries.is_object())
        records.Override(entries);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The comma expression installs the handler once, at the first call, before any reader can
    // log.
    static const bool quiet = (Base::Log::SetHandler(std::make_shared<Quiet>()), true);
    (void)quiet;
    // Without a first byte there is no reader to pick, and size - 1 would wrap around to a huge
    // length.
    if (size == 0)
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    // A first byte of 7 leaves 1 and picks the remote date.
    switch (data[0] % 3) {
    case 0: ReadCloudFile(text); break;
    case 1: ReadRemoteDate(text); break;
    default: OverrideDesignData(text); break;
    }
    return 0;
}
