#pragma once

#include "Base/Variant.h"

#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>

namespace Game {

// The queue of saves on their way to the disk. Any thread may use it. Files are written one at a time, in the order
// in which they were queued, each with its generation (Base::Files::WriteWithGeneration), and queueing never waits
// for one.
class SaveWriter {
public:
    struct Request {
        Base::VariantDictionary content;
        std::filesystem::path path;
        std::string hashKey;  // empty: no checksum is kept
    };
    using Checksums = std::map<std::string, std::string>;

    void Add(Request request);

    // True for one caller at a time, who must then have Work called.
    bool ClaimWorker();
    // Writes until the queue is empty, and gives up the claim in the moment that it is.
    void Work();

    // Returns once all that was queued has been written, here or by the worker. A failure is logged and costs that
    // file only.
    void Drain();
    // Once this returns, nothing that was queued for `path` will be written any more.
    void Discard(const std::filesystem::path& path);

    // Of the files written since the last call, by hash key.
    Checksums TakeChecksums();

    // Why a file's last write found the disk full, or nothing when none did. It lasts until each such file has been
    // written again: a nearly full disk may take the small files and not the player's progress. A file that nothing
    // writes again (a downloaded slot) holds it only until another file is written. A full disk is not logged for each
    // file: it lasts, and the save manager says it once.
    std::optional<std::string> DiskFull();

    // A file reaches the disk before its checksum does. This file lies in the folder for as long as the two may
    // differ, so that a game killed in between, or whose checksums could not be stored, does not pass for an edited
    // one. Without it no file that has a checksum is written.
    static constexpr const char* kMarkerName = "saving";
    // Once the taken checksums are on the disk. The marker stays while there are more to come, and while a file's
    // generation may be newer than the file, after a write that failed between the two.
    void RemoveMarker();

private:
    std::optional<Request> TakeRequest();
    void Write(const Request& request);
    void PlaceMarker(const std::filesystem::path& folder);

    // Held from taking a request until its file is written, which keeps the order. Locked before queueLock.
    std::mutex fileLock;

    std::mutex queueLock;  // guards the rest
    std::deque<Request> pendingFiles;
    Checksums checksums;
    std::set<std::string> unsettled;  // hash keys of the files being written, or whose last write failed midway
    std::filesystem::path marker;     // empty: none has been placed
    struct OutOfRoom {
        std::string why;
        bool isWrittenAgain;  // a saved singleton's file, which its next save writes again
    };
    std::map<std::filesystem::path, OutOfRoom> outOfRoom;  // by the file whose last write found the disk full
    bool isWriting = false;
    bool hasWorker = false;
};

}  // namespace Game
