#include "Game/Data/Saving/SaveWriter.h"

#include "Base/Files.h"
#include "Base/Log.h"
#include "Game/Data/Saving/EncryptExtension.h"

namespace Game {

void SaveWriter::Add(Request request) {
    const std::scoped_lock lock(queueLock);
    pendingFiles.push_back(std::move(request));
}

bool SaveWriter::ClaimWorker() {
    const std::scoped_lock lock(queueLock);
    return !std::exchange(hasWorker, true);
}

void SaveWriter::Work() {
    while (true) {
        Drain();
        const std::scoped_lock lock(queueLock);
        if (pendingFiles.empty()) {
            hasWorker = false;
            return;
        }
    }
}

void SaveWriter::Drain() {
    while (true) {
        const std::scoped_lock lock(fileLock);
        const std::optional<Request> request = TakeRequest();
        if (!request)
            return;
        Write(*request);
        const std::scoped_lock stateLock(queueLock);
        isWriting = false;
    }
}

void SaveWriter::Discard(const std::filesystem::path& path) {
    {
        const std::scoped_lock lock(queueLock);
        std::erase_if(pendingFiles, [&](const Request& request) { return request.path == path; });
    }
    // The worker may be in the middle of that very file.
    const std::scoped_lock lock(fileLock);
}

SaveWriter::Checksums SaveWriter::TakeChecksums() {
    const std::scoped_lock lock(queueLock);
    return std::exchange(checksums, {});
}

void SaveWriter::PlaceMarker(const std::filesystem::path& folder) {
    if (const std::scoped_lock lock(queueLock); !marker.empty())
        return;
    try {
        Base::Files::WriteAtomically(folder / kMarkerName, "");
    } catch (const Base::FileError& error) {
        // The save matters more than the marker does.
        Base::Log::Warning(error.what());
        return;
    }
    const std::scoped_lock lock(queueLock);
    marker = folder / kMarkerName;
}

void SaveWriter::RemoveMarker() {
    const std::scoped_lock lock(queueLock);
    if (!marker.empty() && !isWriting && checksums.empty())
        Base::Log::Guarded("Cannot mark the save as complete", [&] { Base::Files::Delete(std::exchange(marker, {})); });
}

std::optional<SaveWriter::Request> SaveWriter::TakeRequest() {
    const std::scoped_lock lock(queueLock);
    if (pendingFiles.empty())
        return std::nullopt;
    Request request = std::move(pendingFiles.front());
    pendingFiles.pop_front();
    isWriting = true;
    return request;
}

void SaveWriter::Write(const Request& request) {
    try {
        const std::string text = EncryptExtension::BinaryCompressAndEncrypt(request.content);
        // Taken from the text and not from the file, so that nothing can fail once the file has been replaced.
        std::string checksum = EncryptExtension::GetMD5Hash(text);
        if (!request.hashKey.empty())
            PlaceMarker(request.path.parent_path());
        Base::Files::WriteAtomically(request.path, text);

        const std::scoped_lock lock(queueLock);
        if (!request.hashKey.empty())
            checksums[request.hashKey] = std::move(checksum);
    } catch (const std::exception& error) {
        Base::Log::Error("EXCEPTION while writing {} : {}", request.path.string(), error.what());
    }
}

}  // namespace Game
