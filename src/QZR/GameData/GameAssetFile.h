#pragma once

#include "QZR/GameData/Jobs/JobContextWithResult.h"

#include <filesystem>

namespace QZR::GameData {

// One design-data file: its text once read, that text's MD5, and a copy of the text in the preferences. No load reads
// the copy back. Every job here fails when the file cannot be read, and leaves the text and the hash as they were.
class GameAssetFile {
public:
    // A relative `assetPath` is a folder of the assets.
    GameAssetFile(std::string fileName, std::filesystem::path assetPath)
        : fileName(std::move(fileName)), assetPath(std::move(assetPath)) {}

    const std::string& FileName() const { return fileName; }
    std::string PlayerPrefsKey() const { return "GameData." + fileName + "._v01"; }
    bool FileCached() const { return !assetContent.empty(); }
    std::optional<std::string> GetCachedAssetContent() const;
    std::optional<std::string> GetCachedContentMD5Hash() const;
    void ClearCache();

    // These two read the file only when its text is not in memory.
    Engine::Routine GetAssetContent(Jobs::TextJob::Ptr jobCtx);
    Engine::Routine GetContentMD5Hash(Jobs::TextJob::Ptr jobCtx);
    // On failure the result is the reason.
    Engine::Routine RefreshAssetContentFromFile(Jobs::TextJob::Ptr jobCtx);
    Engine::Routine RefreshAssetContentFromFileAndRefreshPlayerPrefs(Jobs::TextJob::Ptr jobCtx);
    Engine::Routine RefreshContentMD5HashFromFile(Jobs::TextJob::Ptr jobCtx);
    // Replaces the text in memory and its copy, never the file.
    Engine::Routine WriteAssetContent(std::string newAssetContent, Jobs::JobContextPtr jobCtx);

    void WriteAssetContentToPlayerPrefs() const { DirectWriteContentToPlayerPrefs(assetContent); }
    void ClearAssetContentFromPlayerPrefs() const { DirectWriteContentToPlayerPrefs(""); }
    void DirectWriteContentToPlayerPrefs(const std::string& content) const;
    // A copy that cannot be read is logged and deleted.
    std::optional<std::string> GetAssetContentFromPlayerPrefs() const;

private:
    void RefreshContentMD5Hash();
    void EndWithHash(Jobs::TextJob& jobCtx, const Jobs::TextJob& read) const;
    bool IsStoredCompressed() const;

    std::string fileName;
    std::filesystem::path assetPath;
    std::string assetContent;
    std::string contentMD5Hash;
};

}  // namespace QZR::GameData
