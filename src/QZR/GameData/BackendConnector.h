#pragma once

#include "QZR/GameData/IConnector.h"

namespace QZR::GameData {

// The design data and their tags as documents of the app platform's database: a file's tag at
// METAFILEPATH/VERSION/ID, field "md5", and its text at DATAPATH/VERSION/ID, field "content", where ID is the file's
// name up to its first dot.
class DocumentConnector : public IConnector {
public:
    static constexpr const char* METAFILEPATH_KEY = "MetafilesPath";
    static constexpr const char* DATAPATH_KEY = "DataPath";

    const std::string& GetName() const override { return Name; }
    const ServerInfo& GetServerInfo() const override { return serverInfo; }
    void GetMetaFiles(std::vector<std::string> fileNames, int version, MetaFilesLoaded callback) override;
    void DownloadFile(std::string fileName, int version, FileDownloaded callback) override;

    static std::string DocumentId(std::string_view fileName);

    std::string Name;
    float timeout = 10;  // seconds
    ServerInfo serverInfo{{METAFILEPATH_KEY, "gamedata/dev/metadata/version/"},
                          {DATAPATH_KEY, "gamedata/dev/data/version/"}};

protected:
    // Whether each document read is logged whole.
    virtual bool LogsTags() const { return false; }

private:
    Engine::Routine GetMetaFilesRoutine(std::vector<std::string> fileNames, int version, MetaFilesLoaded callback);
    Engine::Routine DownloadFileRoutine(std::string fileName, int version, FileDownloaded callback);
    std::string PathOf(const char* key, int version, std::string_view fileName) const;

    DESCRIBE(DocumentConnector, IConnector, Name, timeout, serverInfo)
};

// The one that the design-data service is given.
class BackendConnector : public DocumentConnector {
    DESCRIBE(BackendConnector, DocumentConnector)
};

class AppPlatformConnector : public DocumentConnector {
protected:
    bool LogsTags() const override { return true; }

    DESCRIBE(AppPlatformConnector, DocumentConnector)
};

}  // namespace QZR::GameData
