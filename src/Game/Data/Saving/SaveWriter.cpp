/*
 * Takes queued saves one by one, encrypts them, writes them to disk and collects the checksums for
 * the caller to store. A caller adds a request, then claims the worker and, if it gets the claim,
 * has Work called; Drain does the same writing on the calling thread. fileLock spans the whole
 * handling of one file, while queueLock is held briefly around the shared state. Once the caller
 * has stored the checksums it took, it calls RemoveMarker, which acts only when nothing is left
 * open.
 */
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
    // The exchange tests and sets in one step: the first caller finds false and gets true back,
    // and later ones get false until Work clears the flag. Add has to come before the claim, or
    // the worker could finish without seeing the request.
    return !std::exchange(hasWorker, true);
}

void SaveWriter::Work() {
    while (true) {
        Drain();
        const std::scoped_lock lock(queueLock);
        // The queue is checked again under the lock that also clears the claim. A request added
        // after Drain's last look is either seen here, or comes after the release, when its caller
        // can claim the worker anew.
        if (pendingFiles.empty()) {
            hasWorker = false;
            return;
        }
    }
}

void SaveWriter::Drain() {
    while (true) {
        // Taken anew for each file, before the queue is looked at. A Drain that finds the queue
        // empty has therefore also waited for the file that another thread was writing.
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
        // This scope must end before fileLock is taken. Drain locks fileLock first and queueLock
        // second, so holding them here in the reverse order could deadlock.
        const std::scoped_lock lock(queueLock);
        std::erase_if(pendingFiles, [&](const Request& request) { return request.path == path; });
        outOfRoom.erase(path);
    }
    // The worker may be in the middle of that very file.
    const std::scoped_lock lock(fileLock);
}

SaveWriter::Checksums SaveWriter::TakeChecksums() {
    const std::scoped_lock lock(queueLock);
    return std::exchange(checksums, {});
}

std::optional<std::string> SaveWriter::DiskFull() {
    const std::scoped_lock lock(queueLock);
    if (outOfRoom.empty())
        return std::nullopt;
    return outOfRoom.begin()->second.why;
}

// A file with a checksum is never replaced without the marker: the save would then count for an edited one whenever
// its checksum could not follow.
void SaveWriter::PlaceMarker(const std::filesystem::path& folder) {
    // The lock lasts only for this check, so that Add does not wait for the disk below.
    // RemoveMarker cannot step in between, because isWriting is set during a write.
    if (const std::scoped_lock lock(queueLock); !marker.empty())
        return;
    Base::Files::WriteAtomically(folder / kMarkerName, "");
    const std::scoped_lock lock(queueLock);
    // Recorded only after the marker has been written. If that throws, the path stays empty, Write
    // gives up before it touches the save, and the next checked file tries again.
    marker = folder / kMarkerName;
}

void SaveWriter::RemoveMarker() {
    const std::scoped_lock lock(queueLock);
    // The path is cleared before the deletion, so the next file with a checksum places the marker
    // again, whether or not the deletion worked.
    if (!marker.empty() && !isWriting && checksums.empty() && unsettled.empty())
        Base::Log::Guarded("Cannot mark the save as complete", [&] { Base::Files::Delete(std::exchange(marker, {})); });
}

std::optional<SaveWriter::Request> SaveWriter::TakeRequest() {
    const std::scoped_lock lock(queueLock);
    if (pendingFiles.empty())
        return std::nullopt;
    Request request = std::move(pendingFiles.front());
    pendingFiles.pop_front();
    // Set under the same lock as the removal from the queue, and cleared by Drain after Write. It
    // covers the time before the hash key enters `unsettled`.
    isWriting = true;
    return request;
}

void SaveWriter::Write(const Request& request) {
    try {
        const std::string text = EncryptExtension::BinaryCompressAndEncrypt(request.content);
        // Taken from the text and not from the file, so that nothing can fail once the file has been replaced.
        std::string checksum = EncryptExtension::GetMD5Hash(text);
        const bool isChecked = !request.hashKey.empty();
        if (isChecked) {
            PlaceMarker(request.path.parent_path());
            const std::scoped_lock lock(queueLock);
            // Entered before the file is touched and removed only on success. If the write throws,
            // the key stays and holds the marker until a later write with the same key succeeds.
            unsettled.insert(request.hashKey);
        }
        Base::Files::WriteWithGeneration(request.path, text);

        const std::scoped_lock lock(queueLock);
        if (isChecked) {
            checksums[request.hashKey] = std::move(checksum);
            unsettled.erase(request.hashKey);
        }
        outOfRoom.erase(request.path);
        // Any successful write also drops the entries of files without a hash key, as no later
        // save would clear them.
        std::erase_if(outOfRoom, [](const auto& entry) { return !entry.second.isWrittenAgain; });
    } catch (const Base::Files::DiskFullError& error) {
        const std::scoped_lock lock(queueLock);
        outOfRoom.insert_or_assign(request.path, OutOfRoom{error.what(), !request.hashKey.empty()});
    } catch (const std::exception& error) {
        Base::Log::Error("EXCEPTION while writing {} : {}", request.path.string(), error.what());
        const std::scoped_lock lock(queueLock);
        // The last write of this file failed for another reason, so an older disk-full entry no
        // longer applies. Nothing is rethrown, and Drain goes on with the next request.
        outOfRoom.erase(request.path);
    }
}

}  // namespace Game
