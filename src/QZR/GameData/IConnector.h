#pragma once

#include "Engine/Scene/Behaviour.h"
#include "QZR/GameData/ServerInfo.h"

#include <functional>
#include <optional>

namespace QZR::GameData {

// A file's tag on the server: the MD5 of its text, in upper-case hexadecimal.
struct MetafileDTO {
    std::string FileName;  // as asked, with its extension
    std::string ContentMD5Hash;
};

struct DownloadedFileArgs {
    bool Cancelled = false;
    std::optional<std::string> Error;
    std::string DownloadedContent;
};

// A component that stands for a remote source of design data, of which the loader can bring its files up to date.
// Each operation calls back once, on the main thread.
class IConnector : public Engine::Behaviour {
public:
    using MetaFilesLoaded = std::function<void(std::optional<std::vector<MetafileDTO>>)>;
    using FileDownloaded = std::function<void(DownloadedFileArgs)>;

    virtual const std::string& GetName() const = 0;
    virtual const ServerInfo& GetServerInfo() const = 0;
    // The tags of all the files, or none after a time-out or a missing tag.
    virtual void GetMetaFiles(std::vector<std::string> fileNames, int version, MetaFilesLoaded callback) = 0;
    virtual void DownloadFile(std::string fileName, int version, FileDownloaded callback) = 0;
};

}  // namespace QZR::GameData
