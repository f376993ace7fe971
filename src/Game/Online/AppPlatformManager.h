#pragma once

#include "Base/DateTime.h"
#include "Hollowpine/Core/Singleton.h"
#include "Services/AppPlatform/AppPlatform.h"
#include "Services/AppPlatform/Messaging.h"

namespace Game {

// Starts the app platform and is the game's way to its documents: the player's own under users/ID/saves, the named
// cloud saves under cloudSaves, and any other by its path. The remote values are read through
// Services::RemoteConfig, whose defaults are the game's (docs/services.md). It follows the push topic "news" while the
// player's notifications are on, and logs what comes.
class AppPlatformManager : public Hollowpine::Singleton<AppPlatformManager> {
public:
    using Snapshot = std::function<void(const Services::Reply&, const std::optional<Services::AppPlatform::Document>&)>;
    using Listing = std::function<void(const Services::Reply&, const std::vector<Services::AppPlatform::Document>&)>;
    using Written = std::function<void(const Services::Reply&)>;

    static constexpr double kStartSeconds = 3;
    static constexpr std::string_view kNewsTopic = "news";

    // Follows the news, or stops, as the notifications setting says.
    static void SetNewsSubscription(bool follow);

    // Calls back false when the platform has not started within kStartSeconds; it may still start later.
    Engine::Routine Initialize(std::function<void(bool)> callback);
    bool Initialized() const { return initialized; }
    // Empty when none could be had.
    void GetInstallationToken(std::function<void(const std::string&)> tokenCallback = {});

    // Until the platform has started, and while nobody is signed in for the player's own documents, each answers a
    // failure and sends nothing.
    void GetDocument(const std::string& path, Snapshot done);
    void GetCollection(const std::string& path, Listing done);
    void GetSaveDataForPlayer(const std::string& documentName, Snapshot done);
    // `data` is a JSON object.
    void SaveDataForPlayer(const std::string& documentName, const std::string& data, Written done);
    void GetAllSaveNamesOnServer(Listing done);
    void GetSaveFiles(const std::string& saveName, Listing done);
    void UploadLocalSaveToCloud(const std::string& saveName, const std::string& documentName, const std::string& data,
                                Written done);
    // Copies every named cloud save to ROOT/SAVE/DOCUMENT.dat through the save writer. A save or document name that is
    // not a plain name is logged and skipped.
    void FetchAllCloudSavesLocally(const std::filesystem::path& rootPath);

    // The key's {"date": [year, month, day]}, or `fallback`.
    static Base::DateTime GetAppPlatformRemoteConfigDate(std::string_view key, Base::DateTime fallback);

private:
    void InternalInitialize(std::function<void(bool)> callback);
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const Services::AppPlatform::Messaging::Message& message);
    bool RequireDatabase(const std::function<void()>& refuse) const;
    std::string PlayerPath(const std::string& documentName) const;

    bool initialized = false;
    bool hasApp = false;
    bool hasDatabase = false;

    DESCRIBE(AppPlatformManager, Hollowpine::SingletonBase, Initialized)
};

}  // namespace Game
