/*
 * Starts the app platform, then gives the game its push messages, stored documents and remote
 * dates. Document calls pass a check for the database, and a player's own saves also need a user
 * id. When either is missing the caller still gets its callback, with a failure Reply handed to
 * Engine::Background. A player's saves live under users, and named cloud saves under cloudSaves,
 * from where FetchAllCloudSavesLocally turns them into local files.
 */
#include "Game/Online/AppPlatformManager.h"

#include "Base/Files.h"
#include "Base/Log.h"
#include "Base/Reflection/Json.h"
#include "Engine/Background.h"
#include "Engine/Time.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Saving/SaveManager.h"
#include "Game/Online/AuthentificationManager.h"
#include "Services/AppPlatform/RemoteConfig.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace Game {

namespace AppPlatform = Services::AppPlatform;
namespace Messaging = Services::AppPlatform::Messaging;
using Services::Reply;

namespace {

// A save holds null, texts, 32-bit integers and booleans. JSON gives wider numbers, which go in as the 32-bit
// integers that they were when they fit, and as their text otherwise.
Base::Variant SavedKind(Base::Variant value) {
    if (value.IsNull() || value.Is<std::string>() || value.Is<bool>() || value.Is<int32_t>())
        return value;
    if (value.IsNumber()) {
        const double number = value.ToDouble();
        // The range is tested before the cast because converting a double that does not fit an
        // int32_t is undefined. So 7.0 becomes the integer 7, while 7.5 and 5000000000 fall
        // through to text.
        if (number == std::trunc(number) && number >= std::numeric_limits<int32_t>::min() &&
            number <= std::numeric_limits<int32_t>::max())
            return static_cast<int32_t>(number);
    }
    return value.ToString();
}

// Fields that do not parse to a JSON object give an empty dictionary and no error, so a caller
// cannot tell them from an empty document.
SaveDictionary ToDictionary(const AppPlatform::Document& document) {
    SaveDictionary dictionary;
    const auto parsed = Base::ParseJsonQuietly(document.fields);
    if (parsed.isTooDeep)
        Base::Log::Warning("[AppPlatformManager] The document {} is refused: {}.", document.id, parsed.refusal);
    const auto& json = parsed.value;
    if (json.is_object()) {
        for (const auto& [key, value] : json.items())
            dictionary.Add(key, SavedKind(Base::VariantFromJson(value)));
    }
    return dictionary;
}

// Posts the answer instead of calling it directly, so a refusal reaches the callback as a separate
// task, not as a plain call inside the request.
void Refuse(std::function<void()> answer) {
    Engine::Background::Post(std::move(answer));
}

}  // namespace

REGISTER(AppPlatformManager)

Engine::Routine AppPlatformManager::Initialize(std::function<void(bool)> callback) {
    if (initialized) {
        Base::Log::Info("AppPlatform already initialized");
        if (callback)
            callback(true);
        co_return;
    }
    struct Start {
        bool done = false;
        bool success = false;
    };
    // Shared with the callback, which may answer after the deadline, when this routine has ended
    // and its locals are gone.
    const auto start = std::make_shared<Start>();
    const double deadline = Engine::Time::RealElapsed() + kStartSeconds;
    InternalInitialize([start](bool success) {
        start->success = success;
        start->done = true;
    });
    // A timeout ends only the wait. The start itself goes on, and a late success still sets
    // initialized, so a later call then answers true at once.
    co_await Until([start, deadline] { return start->done || Engine::Time::RealElapsed() >= deadline; });
    if (!start->done)
        Base::Log::Info("AppPlatform Init Timed Out");
    if (callback)
        callback(start->done && start->success);
}

void AppPlatformManager::InternalInitialize(std::function<void(bool)> callback) {
    // Removing first keeps a single registration of each handler when Initialize is called again
    // after a start that failed or timed out.
    Messaging::onTokenReceived.Remove(this, &AppPlatformManager::OnTokenReceived);
    Messaging::onTokenReceived.Add(this, &AppPlatformManager::OnTokenReceived);
    Messaging::onMessageReceived.Remove(this, &AppPlatformManager::OnMessageReceived);
    Messaging::onMessageReceived.Add(this, &AppPlatformManager::OnMessageReceived);
    // The manager may be gone when the check answers, so the lambda holds an Engine::Ref and tests
    // it before touching any member. A missing manager is answered with false, like a failed
    // check.
    AppPlatform::CheckAndFixDependencies(
        [self = Engine::Ref<AppPlatformManager>(this), callback = std::move(callback)](const std::string& status) {
            if (status != "Available" || !self) {
                // Only a warning: starting offline is no fault of the game.
                Base::Log::Warning("Could not resolve all AppPlatform dependencies: {}", status);
                callback(false);
                return;
            }
            self->hasApp = true;
            // The defaults are registered from the start (Services::RemoteConfig).
            AppPlatform::FetchAndActivate([](bool fetched) {
                if (!fetched)
                    return;
                Base::Log::Info("AppPlatform fetched and activated");
                Base::Log::Info("can_display_interstitial : {}",
                                Services::RemoteConfig::GetBool("can_display_interstitial"));
                Base::Log::Info("gamedata_variant : {}", Services::RemoteConfig::GetString("gamedata_variant"));
            });
            if (GameParametersData::NotificationsEnabled())
                SetNewsSubscription(true);
            if (const auto manager = AuthentificationManager::Instance())
                manager->FetchAppPlatformAuth();
            // The first flag opens the document calls, and the second makes later calls of
            // Initialize answer at once. Both are set before the callback runs, so it can already
            // ask for documents.
            self->hasDatabase = true;
            self->initialized = true;
            Base::Log::Info("AppPlatform is Initialized correctly!!!!");
            callback(true);
        });
}

void AppPlatformManager::SetNewsSubscription(bool follow) {
    if (follow)
        Messaging::Subscribe(std::string(kNewsTopic));
    else
        Messaging::Unsubscribe(std::string(kNewsTopic));
}

// Only the arrival is logged; the token itself is kept out of the log.
void AppPlatformManager::OnTokenReceived(const std::string&) {
    Base::Log::Info("[AppPlatformManager] Received a push registration token");
}

void AppPlatformManager::OnMessageReceived(const Messaging::Message& message) {
    Base::Log::Info("From: {}", message.from);
    Base::Log::Info("MessageID : {}", message.messageId);
    Base::Log::Info("MessageType : {}", message.messageType);
    // The notification part is optional, so its fields are read only when it is there.
    if (const auto& shown = message.notification) {
        Base::Log::Info("Title : {}", shown->title);
        Base::Log::Info("Body : {}", shown->body);
        Base::Log::Info("Icon : {}", shown->icon);
        Base::Log::Info("Sound : {}", shown->sound);
        Base::Log::Info("Tag : {}", shown->tag);
        Base::Log::Info("ClickAction : {}", shown->clickAction);
        Base::Log::Info("Color : {}", shown->color);
    }
    Base::Log::Info("Parsing message data : ");
    for (const auto& [key, value] : message.data)
        Base::Log::Info("Key : {} ; Value {}", key, value);
    Base::Log::Info("Error: {}", message.error);
    Base::Log::Info("ErrorDescription: {}", message.errorDescription);
    Base::Log::Info("NotificationOpened: {}", message.notificationOpened);
    Base::Log::Info("RawData: {}", message.rawData);
}

void AppPlatformManager::GetInstallationToken(std::function<void(const std::string&)> tokenCallback) {
    Base::Log::Info("[AppPlatformManager] GetInstallationToken()");
    AppPlatform::GetInstallationToken(
        true, [tokenCallback = std::move(tokenCallback)](const Reply& reply, const std::string& token) {
            // An empty token is the sign of failure here. It is still passed on, so the callback
            // has to test for it.
            if (token.empty())
                Base::Log::Info("Couldn't retrieve Token: {}", reply.error);
            else
                Base::Log::Info("Received an installation token");
            if (tokenCallback)
                tokenCallback(token);
        });
}

// Returns whether the call may go on. On false the refusal has already been posted, so the caller
// must stop without answering again.
bool AppPlatformManager::RequireDatabase(const std::function<void()>& refuse) const {
    if (!hasDatabase)
        Refuse(refuse);
    return hasDatabase;
}

// An empty result means that there is no user: either no authentication manager or no user id. For
// the id u1 and the document main, the path is users/u1/saves/main.
std::string AppPlatformManager::PlayerPath(const std::string& documentName) const {
    const auto manager = AuthentificationManager::Instance();
    const std::string userId = manager ? manager->AppPlatformUserId() : "";
    return userId.empty() ? "" : "users/" + userId + "/saves/" + documentName;
}

void AppPlatformManager::GetDocument(const std::string& path, Snapshot done) {
    // The refusal captures a copy of done, which leaves the original free to be moved into the
    // real request.
    if (RequireDatabase([done] { done(Reply::Failure("NoPlatform"), std::nullopt); }))
        AppPlatform::GetDocument(path, std::move(done));
}

void AppPlatformManager::GetCollection(const std::string& path, Listing done) {
    if (RequireDatabase([done] { done(Reply::Failure("NoPlatform"), {}); }))
        AppPlatform::GetCollection(path, std::move(done));
}

void AppPlatformManager::GetSaveDataForPlayer(const std::string& documentName, Snapshot done) {
    const std::string path = PlayerPath(documentName);
    // The user is checked before the database, so with neither of them the answer is NoUser.
    if (path.empty())
        Refuse([done] { done(Reply::Failure("NoUser"), std::nullopt); });
    else
        GetDocument(path, std::move(done));
}

void AppPlatformManager::SaveDataForPlayer(const std::string& documentName, const std::string& data, Written done) {
    const std::string path = PlayerPath(documentName);
    // The branches exclude one another, so done gets one answer: NoUser, NoPlatform or the
    // platform's own reply.
    if (path.empty())
        Refuse([done] { done(Reply::Failure("NoUser")); });
    else if (RequireDatabase([done] { done(Reply::Failure("NoPlatform")); }))
        AppPlatform::SetDocument(path, data, std::move(done));
}

void AppPlatformManager::GetAllSaveNamesOnServer(Listing done) {
    GetCollection("cloudSaves", std::move(done));
}

void AppPlatformManager::GetSaveFiles(const std::string& saveName, Listing done) {
    GetCollection("cloudSaves/" + saveName + "/saveData", std::move(done));
}

void AppPlatformManager::UploadLocalSaveToCloud(const std::string& saveName, const std::string& documentName,
                                                const std::string& data, Written done) {
    Base::Log::Info("Saving to cloud : savename : {}, documentName : {}", saveName, documentName);
    if (!RequireDatabase([done] { done(Reply::Failure("NoPlatform")); }))
        return;
    // This writes the save's own entry in cloudSaves, the collection that GetAllSaveNamesOnServer
    // lists. For the save demo and the document main, the data then goes to
    // cloudSaves/demo/saveData/main. The reply to this first write is dropped, so done reports on
    // the data alone.
    AppPlatform::SetDocument("cloudSaves/" + saveName, "{}", [](const Reply&) {});
    AppPlatform::SetDocument("cloudSaves/" + saveName + "/saveData/" + documentName, data, std::move(done));
}

void AppPlatformManager::FetchAllCloudSavesLocally(const std::filesystem::path& rootPath) {
    Base::Log::Info("FetchAllCloudSavesLocally called");
    GetAllSaveNamesOnServer([self = Engine::Ref<AppPlatformManager>(this),
                             rootPath](const Reply& reply, const std::vector<AppPlatform::Document>& saves) {
        if (!reply.Ok() || !self) {
            Base::Log::Warning("task was cancelled or faulted, Reason : {}", reply.error);
            return;
        }
        for (const AppPlatform::Document& save : saves) {
            // A name from the server becomes a folder here, so it must stay one step inside the root.
            if (!Base::Files::IsPlainName(save.id)) {
                Base::Log::Warning("[AppPlatformManager] Skipping the cloud save of an unusable name");
                continue;
            }
            // Each save gets its own request and reply, so one that fails does not stop the
            // others. The name is copied into the lambda because saves is only a reference for the
            // length of this callback.
            self->GetSaveFiles(save.id, [rootPath, saveName = save.id](
                                            const Reply& listed, const std::vector<AppPlatform::Document>& files) {
                if (!listed.Ok()) {
                    Base::Log::Warning("task was cancelled or faulted, Reason : {}", listed.error);
                    return;
                }
                const auto folder = rootPath / saveName;
                const auto saveManager = SaveManager::Instance();
                for (const AppPlatform::Document& file : files) {
                    // File names come from the server as well, and the ending is merely appended,
                    // so a name with a folder step in it could lead out of the save's folder.
                    if (!Base::Files::IsPlainName(file.id)) {
                        Base::Log::Warning("[AppPlatformManager] Skipping a cloud save file of an unusable name");
                        continue;
                    }
                    // The file main of the save demo is queued for demo/main.dat under rootPath.
                    if (saveManager)
                        saveManager->AddFileToWrite(ToDictionary(file), folder / (file.id + ".dat"));
                }
                Base::Log::Info("Successfully fetched cloud save '{}'", saveName);
            });
        }
    });
}

// Expects a JSON object whose "date" is an array of three integers, which go to Base::DateTime in
// the order given. Anything else gives the fallback.
Base::DateTime AppPlatformManager::GetAppPlatformRemoteConfigDate(std::string_view key, Base::DateTime fallback) {
    const auto parsed = Base::ParseJsonQuietly(Services::RemoteConfig::GetString(key));
    if (parsed.isTooDeep)
        Base::Log::Warning("[AppPlatformManager] The remote value {} is refused: {}.", key, parsed.refusal);
    const auto& json = parsed.value;
    // The tests go from the outside in, each making the next lookup valid. This json is const, and
    // nlohmann's operator[] on a const object must not be given a missing key.
    if (!json.is_object() || !json.contains("date") || !json["date"].is_array() || json["date"].size() != 3)
        return fallback;
    const auto& date = json["date"];
    // A 3.0 or a quoted "3" is not an integer to nlohmann, so either one leads to the fallback.
    if (!date[0].is_number_integer() || !date[1].is_number_integer() || !date[2].is_number_integer())
        return fallback;
    // Three integers can still form no date, such as a month of 13. If the constructor throws a
    // standard exception, the caller gets the fallback and not the exception.
    try {
        return Base::DateTime(date[0].get<int>(), date[1].get<int>(), date[2].get<int>());
    } catch (const std::exception&) {
        return fallback;
    }
}

}  // namespace Game
