/*
 * Wraps POSIX calls and std::filesystem so that a failed operation surfaces as a FileError. Each
 * Operation runs through Perform, which may first ask the fault hook, while plain queries such as
 * Exists bypass it. WriteAtomically fills a temporary file, syncs it and renames it over the
 * target. The generation functions use it twice to keep two copies, and ReadWithGeneration picks
 * the whole one, moves damaged ones aside and restores the file.
 */
#include "Base/Files.h"

#include "Base/Errors.h"
#include "Base/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <optional>

namespace Base::Files {
namespace {

// Guards `faultHook` and stays locked while the hook runs, so a hook is never run by two threads
// at once. A hook must not call SetFaultHook or start an operation that asks it, since the mutex
// is not recursive.
std::mutex faultMutex;
FaultHook faultHook;

[[noreturn]] void Fail(Operation operation, const Path& path, int error) {
    // Indexed by Operation, so the verbs must keep the order of the enum: SetMode is 8 and finds
    // "set the mode of". A new operation needs its verb at the same place.
    constexpr std::array kVerbs{"open", "read",           "write", "sync", "rename to", "delete", "make the folder",
                                "list", "set the mode of"};
    if (error == ENOSPC || error == EDQUOT) {
        throw DiskFullError("Cannot {} {}: {}.", kVerbs.at(static_cast<size_t>(operation)), path.string(),
                            std::generic_category().message(error));
    }
    throw FileError("Cannot {} {}: {}.", kVerbs.at(static_cast<size_t>(operation)), path.string(),
                    std::generic_category().message(error));
}

// Runs one operation, which returns 0 or its errno.
template <class Action>
void Perform(Operation operation, const Path& path, Action action, bool asksFaultHook = true) {
    int error = 0;
    if (asksFaultHook) {
        std::scoped_lock lock(faultMutex);
        // An errno from the hook stands in for the result, and the action is then not run at all.
        if (faultHook)
            error = faultHook(operation, path);
    }
    if (error == 0)
        error = action();
    // fsync answers EINVAL for a descriptor that does not support syncing, as some file systems do
    // for folders. That counts as success.
    const bool hasNothingToSync = operation == Operation::Sync && error == EINVAL;
    if (error != 0 && !hasNothingToSync)
        Fail(operation, path, error);
}

int OpenDescriptor(const Path& path, int flags, bool asksFaultHook = true) {
    int descriptor = -1;
    Perform(
        Operation::Open, path,
        [&] {
            // The mode matters only when O_CREAT makes the file. O_CLOEXEC keeps the descriptor
            // from leaking into programs that the process starts.
            descriptor = open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR);
            return descriptor < 0 ? errno : 0;
        },
        asksFaultHook);
    return descriptor;
}

void WriteAll(int descriptor, const Path& path, std::string_view bytes, bool asksFaultHook = true) {
    Perform(
        Operation::Write, path,
        [&] {
            // One write may take fewer bytes than it is given: of 10000, it may take 4096 and
            // leave 5904 for the next round. A signal that interrupts it (EINTR) only means trying
            // again. Empty input writes nothing, yet the hook may still be asked.
            while (!bytes.empty()) {
                ssize_t count = write(descriptor, bytes.data(), bytes.size());
                if (count >= 0)
                    bytes.remove_prefix(static_cast<size_t>(count));
                else if (errno != EINTR)
                    return errno;
            }
            return 0;
        },
        asksFaultHook);
}

class OpenFile {
public:
    // `path` is declared before `descriptor` and so is ready when OpenDescriptor reads it; `file`
    // has been moved from by then. When opening throws, the destructor does not run, and there is
    // nothing to close.
    OpenFile(Path file, int flags) : path(std::move(file)), descriptor(OpenDescriptor(path, flags)) {}
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor); }

    std::string ReadAll() const {
        std::string bytes;
        Perform(Operation::Read, path, [&] {
            std::array<char, 16384> buffer;
            // Zero means the end of the file and ends the loop. A failure is -1, which counts as
            // true and so reaches the errno branch.
            while (ssize_t count = read(descriptor, buffer.data(), buffer.size())) {
                if (count > 0)
                    bytes.append(buffer.data(), static_cast<size_t>(count));
                else if (errno != EINTR)
                    return errno;
            }
            return 0;
        });
        return bytes;
    }

    void Write(std::string_view bytes) const { WriteAll(descriptor, path, bytes); }

    void Sync() const {
        Perform(Operation::Sync, path, [&] { return fsync(descriptor) == 0 ? 0 : errno; });
    }

private:
    Path path;
    int descriptor = -1;
};

// Runs one operation of the standard library, which reports through an error code.
template <class Action>
void PerformWithCode(Operation operation, const Path& path, Action action) {
    Perform(operation, path, [&] {
        std::error_code error;
        action(error);
        return error.value();
    });
}

Path FolderOf(const Path& file) {
    // A bare name such as "a.txt" has an empty parent path, which could be neither made nor
    // opened, so the current folder stands in for it.
    return file.has_parent_path() ? file.parent_path() : Path(".");
}

// By now the new name is what every reader sees, so a failure here must not be reported as a failed write.
void SyncFolder(const Path& folder) {
    try {
        // A rename is sure to outlast a power cut only once the folder that holds the name has
        // been synced too.
        OpenFile(folder, O_RDONLY | O_DIRECTORY).Sync();
    } catch (const FileError& error) {
        Log::Warning(error.what());
    }
}

std::vector<Path> List(const Path& folder, bool folders) {
    std::vector<Path> entries;
    if (!IsFolder(folder))
        return entries;
    PerformWithCode(Operation::List, folder, [&](std::error_code& error) {
        // On an error the iterator turns into `end`, so the loop stops with `error` still set and
        // the partial list is given up for a FileError. IsFolder keeps its own error code and
        // cannot clear this one. It follows links, so a link to a folder is listed as a folder.
        for (std::filesystem::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
            if (IsFolder(entry->path()) == folders)
                entries.push_back(entry->path());
        }
    });
    // A folder is iterated in no particular order.
    std::ranges::sort(entries);
    return entries;
}

// Why a kept file cannot be taken, or nothing when it can. Reads it into `bytes`, unless it is too large to be one.
std::optional<std::string_view> FlawOf(const Path& file, const std::function<bool(const std::string&)>& isWhole,
                                       std::string& bytes) {
    // Asked before Read, which would throw for a folder instead of reporting a flaw.
    if (IsFolder(file))
        return "a folder";
    std::error_code error;
    // Spares loading a huge file: 16777216 bytes still pass, one more does not. When the size
    // cannot be had, Read decides, and throws if the disk will not give the file. The size is
    // checked again after reading, since the file may have grown in between.
    if (const uintmax_t size = std::filesystem::file_size(file, error); !error && size > kLargestKeptFile)
        return "too large";
    bytes = Read(file);
    if (bytes.empty())
        return "empty";
    if (bytes.size() > kLargestKeptFile)
        return "too large";
    if (!isWhole(bytes))
        return "unreadable";
    return std::nullopt;
}

}  // namespace

// When the disk will not say, it does: what passes for missing is started afresh and written over.
bool Exists(const Path& path) {
    std::error_code error;
    // `exists` clears the error for a path that is merely missing, so what remains is a disk that
    // gave no answer. A name that is too long cannot belong to any file and counts as missing.
    return std::filesystem::exists(path, error) || (error && error != std::errc::filename_too_long);
}

bool IsFolder(const Path& path) {
    std::error_code ignored;
    return std::filesystem::is_directory(path, ignored);
}

bool IsLink(const Path& path) {
    std::error_code ignored;
    return std::filesystem::is_symlink(std::filesystem::symlink_status(path, ignored));
}

std::string Read(const Path& path) {
    return OpenFile(path, O_RDONLY).ReadAll();
}

void WriteAtomically(const Path& path, std::string_view bytes) {
    MakeFolders(FolderOf(path));
    // A fixed name: what a crash leaves behind is reused by the next write instead of piling up.
    const Path temporary = path.string() + ".tmp";
    // Made anew, since a symbolic link left under its name would lead the bytes out of the folder.
    unlink(temporary.c_str());
    try {
        // O_EXCL refuses whatever has appeared under the name since the unlink, a symbolic link
        // included.
        const OpenFile file(temporary, O_WRONLY | O_CREAT | O_EXCL);
        file.Write(bytes);
        // Must come before the rename. Otherwise a power cut could leave the new name on a file
        // whose bytes never reached the disk.
        file.Sync();
        Rename(temporary, path);
    } catch (const FileError&) {
        // A bare unlink, since Delete could throw and replace the error that is being passed on.
        unlink(temporary.c_str());
        throw;
    }
}

void Append(const Path& path, std::string_view bytes) {
    MakeFolders(FolderOf(path));
    AppendingFile(path, AppendingFile::Opening::Existing).Write(bytes);
}

// `asksFaultHook` is declared before `descriptor`, whose initializer reads it. O_APPEND makes each
// write land at the current end of the file, even when something else has added to it.
AppendingFile::AppendingFile(Path file, Opening opening, Faults faults)
    : path(std::move(file)),
      asksFaultHook(faults == Faults::Asked),
      descriptor(OpenDescriptor(
          path, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | (opening == Opening::New ? O_EXCL : 0), asksFaultHook)) {}

AppendingFile::~AppendingFile() {
    close(descriptor);
}

void AppendingFile::Write(std::string_view bytes) const {
    WriteAll(descriptor, path, bytes, asksFaultHook);
}

void Copy(const Path& from, const Path& to) {
    WriteAtomically(to, Read(from));
}

void Rename(const Path& from, const Path& to) {
    PerformWithCode(Operation::Rename, to, [&](std::error_code& error) { std::filesystem::rename(from, to, error); });
    SyncFolder(FolderOf(to));
}

void MakePrivate(const Path& file) {
    const int descriptor = OpenDescriptor(file, O_RDONLY | O_NOFOLLOW);
    try {
        // Works on the open descriptor, so the mode changes on the very file that was opened, even
        // if its name has come to mean another since.
        Perform(Operation::SetMode, file, [&] { return fchmod(descriptor, S_IRUSR | S_IWUSR) == 0 ? 0 : errno; });
    } catch (const FileError&) {
        close(descriptor);
        throw;
    }
    close(descriptor);
}

void Delete(const Path& file) {
    PerformWithCode(Operation::Delete, file, [&](std::error_code& error) { std::filesystem::remove(file, error); });
}

void DeleteFolder(const Path& folder) {
    PerformWithCode(Operation::Delete, folder,
                    [&](std::error_code& error) { std::filesystem::remove_all(folder, error); });
}

void MakeFolders(const Path& folder) {
    // A folder that is already there starts no operation, so the hook is not asked about it.
    if (IsFolder(folder))
        return;
    PerformWithCode(Operation::MakeFolders, folder,
                    [&](std::error_code& error) { std::filesystem::create_directories(folder, error); });
}

std::vector<Path> ListFiles(const Path& folder) {
    return List(folder, false);
}

std::vector<Path> ListFolders(const Path& folder) {
    return List(folder, true);
}

Path GenerationOf(const Path& file) {
    return file.string() + "copy";
}

void WriteWithGeneration(const Path& file, std::string_view bytes) {
    // If this throws, the file itself is untouched. If the second write throws, the generation
    // holds the new bytes and the file still the old ones.
    WriteAtomically(GenerationOf(file), bytes);
    WriteAtomically(file, bytes);
}

// The generation first: one left alone would bring the file back.
void DeleteWithGeneration(const Path& file) {
    Delete(GenerationOf(file));
    Delete(file);
}

bool ExistsWithGeneration(const Path& file) {
    return Exists(file) || Exists(GenerationOf(file));
}

// Under the first free number, so that an earlier mishap's copy is never replaced.
Path KeepAside(const Path& file) {
    for (int number = 1;; ++number) {
        const Path aside = file.string() + ".damaged-" + std::to_string(number);
        if (!Exists(aside)) {
            Rename(file, aside);
            return aside;
        }
    }
}

KeptBytes ReadWithGeneration(const Path& file, std::string_view what,
                             const std::function<bool(const std::string&)>& isWhole) {
    const Path generation = GenerationOf(file);
    KeptBytes found;
    // Stays empty both when the file is whole and when it is missing. Below it tells a damaged
    // file from a missing one, which decides the wording of the log and the result.
    std::optional<std::string_view> flaw;
    std::string damage;
    if (Exists(file)) {
        flaw = FlawOf(file, isWhole, found.bytes);
        if (!flaw) {
            found.kept = Kept::Whole;
            // Every write of the file replaces its generation first, and none can replace a folder.
            if (IsFolder(generation)) {
                Log::Error("{}'s last good copy is damaged (a folder). It is kept as {}.", what,
                           KeepAside(generation).string());
            }
            return found;
        }
        // Moving the file aside also frees its name, so that the generation can be written there
        // even where a folder stood.
        damage = fmt::format("{} is damaged ({}). It is kept as {}", what, *flaw, KeepAside(file).string());
    }
    if (Exists(generation)) {
        if (const auto generationFlaw = FlawOf(generation, isWhole, found.bytes)) {
            const std::string aside = KeepAside(generation).string();
            damage = flaw ? fmt::format("{}, and its last good copy is damaged too ({}), kept as {}.", damage,
                                        *generationFlaw, aside)
                          : fmt::format("{} is missing, and its last good copy is damaged ({}). It is kept as {}.",
                                        what, *generationFlaw, aside);
            Log::Error(damage);
            // A fresh result, since `found.bytes` may hold the damaged bytes by now.
            return {Kept::Damaged, {}};
        }
        found.kept = Kept::FromGeneration;
        if (flaw)
            Log::Error("{}, and its last good copy is loaded.", damage);
        else
            Log::Warning("{} is missing, and its last good copy is loaded.", what);
        // The bytes are already in hand, so a failure to put the file back is logged and does not
        // fail the read.
        try {
            WriteAtomically(file, found.bytes);
        } catch (const FileError& error) {
            // It is read from the generation again next time.
            Log::Warning(error.what());
        }
        return found;
    }
    // Neither file existed: `found` is still as it was made, Missing and without bytes.
    if (!flaw)
        return found;
    Log::Error("{}, and there is no good copy of it.", damage);
    return {Kept::Damaged, {}};
}

bool IsPlainName(std::string_view name) {
    // The length is given because the NUL, the third character, would otherwise end the text.
    constexpr std::string_view kForbidden("/\\\0", 3);
    return !name.empty() && name != "." && name != ".." && name.find_first_of(kForbidden) == std::string_view::npos;
}

void SetFaultHook(FaultHook hook) {
    std::scoped_lock lock(faultMutex);
    faultHook = std::move(hook);
}

}  // namespace Base::Files
