/*
 * Stores and fetches the two documents of the save through the app platform, and joins each pair
 * of requests into one answer. SaveDocument and GetSaveFromDocStore each send one request and
 * start TimeDocumentOut beside it; the reply and the timer share a heap-allocated flag, and the
 * side that flips it first gets to call back. The functions that handle both documents start two
 * such requests and gather the results in a shared struct, which the callbacks keep alive until
 * the last one is gone.
 */
#include "Game/Data/Saving/SaveManager.h"

#include "Base/Log.h"
#include "Engine/Time.h"
#include "Game/Data/AppData.h"
#include "Game/Data/Saving/Cloud/CloudSaveFiles.h"
#include "Game/Online/AppPlatformManager.h"

#include <nlohmann/json.hpp>

namespace Game {

namespace {

constexpr float kSaveSeconds = 10;
constexpr float kLoadSeconds = 25;
constexpr std::string_view kAppDataDocument = "AppData";
constexpr std::string_view kAllPlayerDataDocument = "AllPlayerData";

}  // namespace

// Whichever comes first, the answer or the time-out, is the only one heard.
Engine::Routine SaveManager::TimeDocumentOut(std::shared_ptr<bool> answered, float timeout, TimedOut timeoutCallback) {
    // Real time, so the limit counts seconds on the clock: 10 for a save started at 100 gives a
    // deadline of 110.
    const double deadline = Engine::Time::RealElapsed() + timeout;
    co_await Until([answered, deadline] { return *answered || Engine::Time::RealElapsed() >= deadline; });
    // The flag is claimed even when timeoutCallback is empty, so a reply after the deadline is
    // dropped in that case too.
    if (!std::exchange(*answered, true) && timeoutCallback)
        timeoutCallback();
}

void SaveManager::SaveDocument(SavedCallback callback, TimedOut timeoutCallback, float timeout,
                               std::string documentName, const SaveDictionary& documentData) {
    const auto platform = AppPlatformManager::Instance();
    // This refusal calls back before SaveDocument returns and starts no timer, so callers must
    // have their shared state ready beforehand.
    if (!platform || !platform->Initialized()) {
        Base::Log::Error("[Cloudsave] Cannot save the document {}: the app platform has not started", documentName);
        if (callback)
            callback(false);
        return;
    }
    const auto answered = std::make_shared<bool>(false);
    platform->SaveDataForPlayer(documentName, CloudSaveFiles::ToJson(documentData),
                                [answered, callback](const Services::Reply& reply) {
                                    if (std::exchange(*answered, true))
                                        return;
                                    if (callback)
                                        callback(reply.Ok());
                                });
    StartRoutine(TimeDocumentOut(answered, timeout, std::move(timeoutCallback)));
}

void SaveManager::SaveAppDataDocStore(SavedCallback callback, TimedOut timeoutCallback, bool) {
    SaveDocument(std::move(callback), std::move(timeoutCallback), kSaveSeconds, std::string(kAppDataDocument),
                 AppData::Instance()->GetDictionaryToSerialize());
}

void SaveManager::SaveAllPlayerDataDocStore(SavedCallback callback, TimedOut timeoutCallback) {
    SaveDictionary document;
    // All the player data goes in as one JSON string under the key "json", unlike AppData, whose
    // fields are the document's own. LoadAllDataFromDocStore unwraps the same key, so the two must
    // change together.
    document.Add("json", CloudSaveFiles::ToJson(CloudSaveFiles::AllPlayerData()));
    SaveDocument(std::move(callback), std::move(timeoutCallback), kSaveSeconds, std::string(kAllPlayerDataDocument),
                 document);
}

void SaveManager::SaveAllDataToDocStore(SavedCallback callback) {
    struct Outcome {
        // Empty means not answered yet, which differs from false, a save that failed or timed out.
        std::optional<bool> appData;
        std::optional<bool> allPlayerData;
    };
    const auto outcome = std::make_shared<Outcome>();
    // Runs once per document, and the first run stops at the empty optional. If AppData succeeds
    // and AllPlayerData then times out, the second run sees true and false and calls back with
    // false.
    const auto finish = [outcome, callback] {
        if (!outcome->appData || !outcome->allPlayerData)
            return;
        Base::Log::Info(
            "[Cloudsave] Tried to save all data on the server. appDataSuccess: {}, allPlayerDataSuccess : {}",
            *outcome->appData, *outcome->allPlayerData);
        if (callback)
            callback(*outcome->appData && *outcome->allPlayerData);
    };
    // The comma stores the result before finish reads it. A refusal may run this before the second
    // save has even begun; finish then still finds allPlayerData empty and waits.
    SaveAppDataDocStore([outcome, finish](bool success) { outcome->appData = success, finish(); },
                        [outcome, finish] { outcome->appData = false, finish(); });
    SaveAllPlayerDataDocStore([outcome, finish](bool success) { outcome->allPlayerData = success, finish(); },
                              [outcome, finish] { outcome->allPlayerData = false, finish(); });
}

void SaveManager::GetSaveFromDocStore(DocumentLoaded callback, TimedOut timeoutCallback, float timeout,
                                      std::string documentName) {
    const auto platform = AppPlatformManager::Instance();
    if (!platform) {
        if (callback)
            callback(std::nullopt);
        return;
    }
    const auto answered = std::make_shared<bool>(false);
    platform->GetSaveDataForPlayer(
        documentName, [answered, callback](const Services::Reply& reply,
                                           const std::optional<Services::AppPlatform::Document>& document) {
            if (std::exchange(*answered, true))
                return;
            // A document that was never saved is an ordinary case and gives no warning, though the
            // callback still receives nullopt.
            if (!reply.Ok() && reply.error != "NoSuchDocument")
                Base::Log::Warning("[Cloudsave] Couldn't read a document : {}", reply.error);
            if (callback)
                callback(document ? CloudSaveFiles::FromJson(document->fields) : std::nullopt);
        });
    StartRoutine(TimeDocumentOut(answered, timeout, std::move(timeoutCallback)));
}

void SaveManager::LoadAllDataFromDocStore(InstanceLoaded callback, TimedOut timeoutCallback) {
    struct Load {
        DataInstance instance;
        int answers = 0;
        bool failed = false;
        bool timedOut = false;
    };
    const auto load = std::make_shared<Load>();
    const auto finish = [load, callback] {
        // The first answer makes the count 1 and returns; the second makes it 2 and goes on. After
        // a time-out neither outcome is reported here, since timeOut has already answered the
        // caller.
        if (load->timedOut || ++load->answers < 2)
            return;
        if (load->failed) {
            Base::Log::Info("[Cloudsave] Couldn't load all data from the server");
            if (callback)
                callback(std::nullopt);
            return;
        }
        Base::Log::Info("[Cloudsave] Loaded all data from the server");
        if (callback)
            callback(load->instance);
    };
    const auto timeOut = [load, timeoutCallback] {
        // Both documents share this handler, so if both run out of time the caller hears it once.
        if (std::exchange(load->timedOut, true))
            return;
        if (timeoutCallback)
            timeoutCallback();
    };
    GetSaveFromDocStore(
        [load, finish](std::optional<SaveDictionary> data) {
            // The failure and the data are recorded before finish, which may hand the instance
            // over at once.
            load->failed |= !data;
            load->instance.appData = std::move(data);
            finish();
        },
        timeOut, kLoadSeconds, std::string(kAppDataDocument));
    GetSaveFromDocStore(
        [load, finish](std::optional<SaveDictionary> data) {
            // A missing document, a missing key and a value that is not a string all end as a null
            // text, and so as a failed load.
            const Base::Variant* json = data ? data->Find("json") : nullptr;
            const std::string* text = json ? json->TryGet<std::string>() : nullptr;
            std::optional<SaveDictionary> allPlayerData = text ? CloudSaveFiles::FromJson(*text) : std::nullopt;
            // Warns just when a document came but could not be unwrapped; without one, there is no
            // json to complain about.
            if (data && !allPlayerData)
                Base::Log::Warning("[Cloudsave] Couldn't load AllPlayerData document : its json is no JSON object");
            load->failed |= !allPlayerData;
            load->instance.allPlayerData = std::move(allPlayerData);
            finish();
        },
        timeOut, kLoadSeconds, std::string(kAllPlayerDataDocument));
}

}  // namespace Game
