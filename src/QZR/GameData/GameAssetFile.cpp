#include "QZR/GameData/GameAssetFile.h"

#include "Base/Errors.h"
#include "Base/Files.h"
#include "Base/Text.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Storage/Preferences.h"
#include "QZR/GameData/GameDataHashes.h"
#include "QZR/PlayerPrefsDataSaver.h"

#include <chrono>

namespace QZR::GameData {

using Jobs::TextJob;

std::optional<std::string> GameAssetFile::GetCachedAssetContent() const {
    return FileCached() ? std::optional(assetContent) : std::nullopt;
}

std::optional<std::string> GameAssetFile::GetCachedContentMD5Hash() const {
    return FileCached() ? std::optional(contentMD5Hash) : std::nullopt;
}

void GameAssetFile::ClearCache() {
    assetContent.clear();
    contentMD5Hash.clear();
}

Engine::Routine GameAssetFile::GetAssetContent(TextJob::Ptr jobCtx) {
    if (FileCached())
        jobCtx->SetSuccessWithResult(assetContent);
    else
        co_await RefreshAssetContentFromFileAndRefreshPlayerPrefs(jobCtx);
}

Engine::Routine GameAssetFile::GetContentMD5Hash(TextJob::Ptr jobCtx) {
    const auto read = TextJob::Create();
    co_await GetAssetContent(read);
    EndWithHash(*jobCtx, *read);
}

Engine::Routine GameAssetFile::RefreshAssetContentFromFile(TextJob::Ptr jobCtx) {
    const auto path = Engine::Assets::Locate(assetPath / fileName);
    try {
        assetContent = Base::Files::Read(path);
    } catch (const Base::FileError& error) {
        jobCtx->SetFailureWithResult(
            fmt::format("Unable to Refresh Content of asset '{}', Error: {}", path.string(), error.what()));
        co_return;
    }
    RefreshContentMD5Hash();
    jobCtx->SetSuccessWithResult(assetContent);
}

Engine::Routine GameAssetFile::RefreshAssetContentFromFileAndRefreshPlayerPrefs(TextJob::Ptr jobCtx) {
    const auto read = TextJob::Create();
    co_await RefreshAssetContentFromFile(read);
    if (read->IsFailure()) {
        jobCtx->SetFailure();
        co_return;
    }
    WriteAssetContentToPlayerPrefs();
    jobCtx->SetSuccessWithResult(assetContent);
}

Engine::Routine GameAssetFile::RefreshContentMD5HashFromFile(TextJob::Ptr jobCtx) {
    const auto read = TextJob::Create();
    co_await RefreshAssetContentFromFile(read);
    EndWithHash(*jobCtx, *read);
}

Engine::Routine GameAssetFile::WriteAssetContent(std::string newAssetContent, Jobs::JobContextPtr jobCtx) {
    assetContent = std::move(newAssetContent);
    RefreshContentMD5Hash();
    co_await Engine::NextFrame();
    WriteAssetContentToPlayerPrefs();
    jobCtx->SetSuccess();
}

void GameAssetFile::DirectWriteContentToPlayerPrefs(const std::string& content) const {
    if (!IsStoredCompressed()) {
        Engine::Preferences::SetString(PlayerPrefsKey(), content);
        return;
    }
    using namespace std::chrono;
    const auto start = steady_clock::now();
    const size_t size = PlayerPrefsDataSaver::Save::ZipSaveData(PlayerPrefsKey(), content);
    Base::Log::Info(
        "<color=green>Compress ObjectMappers.Success. Percent of the original: {}% Compression time: {}ms</color>",
        size * 100 / std::max<size_t>(content.size(), 1),
        duration_cast<milliseconds>(steady_clock::now() - start).count());
}

std::optional<std::string> GameAssetFile::GetAssetContentFromPlayerPrefs() const {
    if (!IsStoredCompressed())
        return Engine::Preferences::GetString(PlayerPrefsKey());
    try {
        return PlayerPrefsDataSaver::Save::ZipGetData<std::string>(PlayerPrefsKey());
    } catch (const Base::Error& error) {
        Base::Log::Error(error.what());
        Engine::Preferences::DeleteKey(PlayerPrefsKey());
        return std::nullopt;
    }
}

void GameAssetFile::RefreshContentMD5Hash() {
    if (FileCached())
        contentMD5Hash = GetMD5Hash(assetContent);
}

void GameAssetFile::EndWithHash(TextJob& jobCtx, const TextJob& read) const {
    if (read.IsSuccess())
        jobCtx.SetSuccessWithResult(contentMD5Hash);
    else
        jobCtx.SetFailure();
}

bool GameAssetFile::IsStoredCompressed() const {
    return Base::Contains(fileName, "ObjectMappers");
}

}  // namespace QZR::GameData
