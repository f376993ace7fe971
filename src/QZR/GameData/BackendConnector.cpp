#include "QZR/GameData/BackendConnector.h"

#include "Base/Log.h"
#include "Base/Reflection/Json.h"
#include "Engine/Time.h"
#include "Services/AppPlatform/AppPlatform.h"

#include <nlohmann/json.hpp>

namespace QZR::GameData {

REGISTER(BackendConnector)
REGISTER(AppPlatformConnector)

namespace {

struct Read {
    bool done = false;
    Services::Reply reply;
    std::optional<Services::AppPlatform::Document> document;
};

std::shared_ptr<Read> StartRead(const std::string& path) {
    const auto read = std::make_shared<Read>();
    Services::AppPlatform::GetDocument(
        path, [read](const Services::Reply& reply, const std::optional<Services::AppPlatform::Document>& document) {
            *read = {.done = true, .reply = reply, .document = document};
        });
    return read;
}

// The field's text, or none.
std::optional<std::string> TextField(const Services::AppPlatform::Document& document, const char* key) {
    const auto parsed = Base::ParseJsonQuietly(document.fields);
    if (parsed.isTooDeep)
        Base::Log::Warning("[BackendConnector] The fields of the document {} are refused: {}.", document.id,
                           parsed.refusal);
    const auto& fields = parsed.value;
    if (!fields.is_object() || !fields.contains(key) || !fields[key].is_string())
        return std::nullopt;
    return fields[key].get<std::string>();
}

std::string StatusName(const Read& read) {
    if (!read.done)
        return "Running";
    return read.reply.Ok() ? "RanToCompletion" : "Faulted (" + read.reply.error + ")";
}

}  // namespace

std::string DocumentConnector::DocumentId(std::string_view fileName) {
    return std::string(fileName.substr(0, fileName.find('.')));
}

std::string DocumentConnector::PathOf(const char* key, int version, std::string_view fileName) const {
    return serverInfo.Get(key).value_or("") + fmt::format("{}/{}", version, DocumentId(fileName));
}

void DocumentConnector::GetMetaFiles(std::vector<std::string> fileNames, int version, MetaFilesLoaded callback) {
    StartRoutine(GetMetaFilesRoutine(std::move(fileNames), version, std::move(callback)));
}

void DocumentConnector::DownloadFile(std::string fileName, int version, FileDownloaded callback) {
    StartRoutine(DownloadFileRoutine(std::move(fileName), version, std::move(callback)));
}

Engine::Routine DocumentConnector::GetMetaFilesRoutine(std::vector<std::string> fileNames, int version,
                                                       MetaFilesLoaded callback) {
    std::vector<MetafileDTO> tags;
    for (const std::string& fileName : fileNames) {
        const std::string path = PathOf(METAFILEPATH_KEY, version, fileName);
        const auto read = StartRead(path);
        const double deadline = Engine::Time::RealElapsed() + timeout;
        co_await Until([read, deadline] { return read->done || Engine::Time::RealElapsed() > deadline; });
        if (!read->done) {
            Base::Log::Info("[GameData] Timeout while getting metafiles.");
            callback(std::nullopt);
            co_return;
        }
        const auto md5 = read->document ? TextField(*read->document, "md5") : std::nullopt;
        if (!md5) {
            Base::Log::Warning("[GameData] DocumentSnapshot doesn't exist for: {} at path {}. The job ended with the "
                               "status : {}",
                               fileName, path, StatusName(*read));
            callback(std::nullopt);
            co_return;
        }
        if (LogsTags())
            Base::Log::Info("[GameData] <color=magenta>Loaded Data:{}</color>", read->document->fields);
        tags.push_back({fileName, *md5});
    }
    callback(std::move(tags));
}

Engine::Routine DocumentConnector::DownloadFileRoutine(std::string fileName, int version, FileDownloaded callback) {
    const auto read = StartRead(PathOf(DATAPATH_KEY, version, fileName));
    const double deadline = Engine::Time::RealElapsed() + timeout;
    co_await Until([read, deadline] { return read->done || Engine::Time::RealElapsed() > deadline; });
    if (!callback)
        co_return;
    if (!read->done) {
        callback({.Error = "Timed out"});
        co_return;
    }
    const auto content = read->document ? TextField(*read->document, "content") : std::nullopt;
    if (!content) {
        callback({.Error = read->reply.Ok() || read->reply.error == "NoSuchDocument"
                               ? "The requested file was not found on the server"
                               : "The file could not be read: " + read->reply.error});
        co_return;
    }
    Base::Log::Info("<color=magenta>Loaded Data:{}</color>", read->document->fields);
    callback({.DownloadedContent = *content});
}

}  // namespace QZR::GameData
