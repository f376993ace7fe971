#pragma once

#include "Base/Errors.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// All access to the disk. Bytes travel as std::string, and whatever fails throws FileError.
// Any thread may call these, but only one at a time may write to a given path.
namespace Base::Files {

using Path = std::filesystem::path;

// A write that failed for want of room: the disk, or the user's share of it, is full. A later write may succeed.
struct DiskFullError : FileError {
    using FileError::FileError;
};

bool Exists(const Path& path);  // a file or a folder
bool IsFolder(const Path& path);
bool IsLink(const Path& path);  // a symbolic link itself, wherever it leads or whether it leads anywhere
std::string Read(const Path& path);

// The one way to replace a file: whatever happens, a power cut included, it holds all the old bytes or all the new.
// Missing folders are made. Only the user may read the file.
void WriteAtomically(const Path& path, std::string_view bytes);
// Opens as AppendingFile does, with missing folders made.
void Append(const Path& path, std::string_view bytes);
// Replaces `to` as WriteAtomically does.
void Copy(const Path& from, const Path& to);
void Rename(const Path& from, const Path& to);

// The one way to add to the end of a file, kept open for as long as it lives. A symbolic link in the file's place,
// which could lead out of its folder, is never followed: opening fails (with ELOOP) rather than write where it points.
// A file that it makes only the user may read.
class AppendingFile {
public:
    enum class Opening {
        Existing,  // the file is added to, and made when it is missing
        New,       // the file is made, and opening fails (with EEXIST) when there is anything under its name
    };
    // Whether the fault hook is asked about the file's operations. A log is no save: the lines that any thread writes
    // to it while a save is written must not shift which operation of the save a storage test fails.
    enum class Faults { Asked, NotAsked };

    AppendingFile(Path path, Opening opening, Faults faults = Faults::Asked);
    AppendingFile(const AppendingFile&) = delete;
    AppendingFile& operator=(const AppendingFile&) = delete;
    ~AppendingFile();

    // All the bytes, or a FileError.
    void Write(std::string_view bytes) const;

private:
    Path path;
    bool asksFaultHook;
    int descriptor = -1;
};

// Lets only the user read and write a file that exists. A symbolic link in its place is never followed: it fails (with
// ELOOP) rather than change the mode of what it points to.
void MakePrivate(const Path& file);

// Deleting what is not there is no failure.
void Delete(const Path& file);
void DeleteFolder(const Path& folder);  // with all that it holds
void MakeFolders(const Path& folder);

// The entries directly inside `folder`, sorted. A missing folder has none.
std::vector<Path> ListFiles(const Path& folder);
std::vector<Path> ListFolders(const Path& folder);

// A file that must never be lost to a damaged byte keeps its last good generation beside it: the same bytes under its
// name followed by "copy". The generation is written first, so that at every moment one of the two is whole and holds
// the newest bytes or the ones before.
Path GenerationOf(const Path& file);
void WriteWithGeneration(const Path& file, std::string_view bytes);
void DeleteWithGeneration(const Path& file);
bool ExistsWithGeneration(const Path& file);

// No file that the game keeps is larger: one that is, is taken for damage without being read.
constexpr uintmax_t kLargestKeptFile = 16 << 20;

// What ReadWithGeneration found.
enum class Kept {
    Missing,         // neither the file nor its generation: nothing was ever kept
    Whole,           // the file
    FromGeneration,  // the file was missing or damaged, its generation was whole and now stands in its place again
    Damaged,         // there was something, but nothing whole
};
struct KeptBytes {
    Kept kept = Kept::Missing;
    std::string bytes;  // of the file or of its generation
};

// Moves a damaged file aside as "FILE.damaged-N", under the first free N, and returns where it went.
Path KeepAside(const Path& file);

// Reads a file written by WriteWithGeneration. A folder in its place, an empty file, one larger than kLargestKeptFile,
// and one that `isWhole` refuses are damage: each is moved aside under the first free name "FILE.damaged-N", and one
// error that names `what` (as "[Credentials] The store") and where each went is logged. Throws FileError only when the
// disk will not give a file.
KeptBytes ReadWithGeneration(const Path& file, std::string_view what,
                             const std::function<bool(const std::string& bytes)>& isWhole);

// Whether a name from outside is safe as one step of a path: not empty, "." or "..", and without separator or NUL.
bool IsPlainName(std::string_view name);

enum class Operation { Open, Read, Write, Sync, Rename, Delete, MakeFolders, List, SetMode };

// Asked before each operation, on the thread that runs it. It returns 0 to let it run, or the errno to fail it with.
using FaultHook = std::function<int(Operation, const Path&)>;
void SetFaultHook(FaultHook hook);

}  // namespace Base::Files
