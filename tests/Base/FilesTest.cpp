/*
 * Exercises the file functions on a real temporary folder: whole writes, appends, listings, links,
 * and files kept with a second copy called their generation. FileFault makes chosen operations
 * fail, so the tests can check what is left on disk after a write breaks off. Most checks read the
 * files back rather than trusting the call's return.
 */
#include "Base/Files.h"

#include "Support/Base/ExpectedLog.h"
#include "Support/Base/FileFault.h"
#include "Support/Base/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Base::Files {
namespace {

using testing::ElementsAre;

TEST(Files, WritesAppendsCopiesListsAndDeletes) {
    const Testing::TemporaryFolder folder;
    // Zero bytes in the content show that no step treats it as a C string.
    const std::string bytes = std::string(40'000, '\0') + "end";
    WriteAtomically(folder / "deep/er/b", "a longer text that the next write replaces");
    // A shorter text over a longer one must leave no tail behind.
    WriteAtomically(folder / "deep/er/b", "x");
    Append(folder / "deep/er/b", bytes);
    Copy(folder / "deep/er/b", folder / "deep/er/a");

    EXPECT_EQ(Read(folder / "deep/er/a"), "x" + bytes);
    // The order is part of the check: a comes first although b was made earlier. Folders are left
    // out, so the listing of deep is empty below.
    EXPECT_THAT(ListFiles(folder / "deep/er"), ElementsAre(folder / "deep/er/a", folder / "deep/er/b"));
    EXPECT_THAT(ListFolders(folder / "deep"), ElementsAre(folder / "deep/er"));
    EXPECT_THAT(ListFiles(folder / "deep"), ElementsAre());
    EXPECT_THROW(Read(folder / "deep"), FileError);

    Delete(folder / "deep/er/a");
    // Deleting what is already gone is no error, and a missing folder lists as empty further down.
    Delete(folder / "deep/er/a");
    EXPECT_THROW(Read(folder / "deep/er/a"), FileError);
    DeleteFolder(folder / "deep");
    EXPECT_THAT(ListFolders(folder / "deep"), ElementsAre());
}

TEST(Files, AWriteThatThrowsLeavesTheOldBytesAndOneThatReturnsTheNew) {
    const Testing::TemporaryFolder folder;
    int failures = 0;
    bool struck = true;
    // The index picks the operation that fails, so each round strikes a later one, and the loop
    // ends with the first index that the write never reaches.
    for (int index = 0; struck; ++index) {
        WriteAtomically(folder / "file", "old");
        std::string expected = "new";
        {
            // The fault lives only in this block, so the checks after it run on a working disk.
            const Testing::FileFault fault(index);
            try {
                WriteAtomically(folder / "file", "new");
            } catch (const FileError&) {
                expected = "old";
                ++failures;
            }
            struck = fault.Struck();
        }
        EXPECT_EQ(Read(folder / "file"), expected) << index;
        // Neither outcome may leave a temporary file beside the real one.
        EXPECT_THAT(ListFiles(folder.Path()), ElementsAre(folder / "file")) << index;
    }
    EXPECT_EQ(failures, 4) << "open, write, sync and rename";
}

TEST(Files, WhatCannotBeLookedAtDoesNotPassForMissing) {
    const Testing::TemporaryFolder folder;
    // A link to itself cannot be resolved, and that error must not read as absence, or a caller
    // could take the name for free.
    std::filesystem::create_symlink("loop", folder / "loop");
    WriteAtomically(folder / "file", "");
    EXPECT_TRUE(Exists(folder / "loop"));
    // A name below a plain file and one of 300 characters, beyond the usual limit of 255, cannot
    // exist, so their errors do mean missing.
    for (const Path& missing : {folder / "other", folder / "file/below", folder / std::string(300, 'x')})
        EXPECT_FALSE(Exists(missing)) << missing;
}

// A symbolic link left under a name that is written, a dangling one too, could lead the bytes anywhere: what it points
// to is never touched, and the writes that make a file anew replace the link.
TEST(Files, NoWriteGoesThroughALinkOutOfItsFolder) {
    const Testing::TemporaryFolder folder, elsewhere;
    const Path outside = elsewhere / "outside";
    // The old entry goes first, because create_symlink fails on a name that is taken.
    const auto link = [&](const Path& name, const Path& target) {
        Delete(name);
        std::filesystem::create_symlink(target, name);
    };

    for (const Path& target : {outside, elsewhere / "missing"}) {
        SCOPED_TRACE(target.string());
        WriteAtomically(outside, "theirs");
        link(folder / "stream", target);
        EXPECT_THROW(Append(folder / "stream", "ours"), FileError);
        EXPECT_THROW(AppendingFile(folder / "stream", AppendingFile::Opening::Existing), FileError);
        EXPECT_THROW(AppendingFile(folder / "stream", AppendingFile::Opening::New), FileError);

        // This link stands under the neighbouring .tmp name. Writing through it would change the
        // target, and renaming it into place would turn the file itself into a link; the checks
        // below exclude both.
        link(folder / "file.tmp", target);
        WriteAtomically(folder / "file", "ours");
        EXPECT_EQ(Read(folder / "file"), "ours");
        EXPECT_FALSE(std::filesystem::is_symlink(folder / "file"));
        EXPECT_EQ(Read(outside), "theirs");
        EXPECT_FALSE(Exists(elsewhere / "missing"));
    }

    // A new file is refused whatever stands under its name; an existing one is added to.
    EXPECT_THROW(AppendingFile(folder / "file", AppendingFile::Opening::New), FileError);
    // Each temporary is destroyed at the end of its statement, so the file is closed before it is
    // opened or read again.
    AppendingFile(folder / "file", AppendingFile::Opening::Existing).Write(" and more");
    AppendingFile(folder / "new", AppendingFile::Opening::New).Write("fresh");
    {
        // A log's file is not among the operations that a storage test counts and fails.
        const Testing::FileFault fault(0, Testing::FileFault::Lasting::FromThenOn);
        EXPECT_THROW(Append(folder / "new", " lost"), DiskFullError);
        AppendingFile(folder / "new", AppendingFile::Opening::Existing, AppendingFile::Faults::NotAsked).Write(" kept");
        // The one operation counted is the Append that failed; the write with NotAsked went
        // through without being counted.
        EXPECT_EQ(fault.Operations(), 1);
    }
    EXPECT_EQ(Read(folder / "file"), "ours and more");
    EXPECT_EQ(Read(folder / "new"), "fresh kept");
}

// Every later write of the file goes through its generation first, so a folder there would refuse them all while the
// file itself still reads whole.
TEST(Files, AGenerationThatIsAFolderIsKeptAsideBesideAWholeFile) {
    const Testing::TemporaryFolder folder;
    const Path file = folder / "save";
    WriteWithGeneration(file, "one");
    Delete(GenerationOf(file));
    // The folder inside makes the generation a folder that is not empty, which a plain remove or a
    // rename over it could not clear away.
    MakeFolders(GenerationOf(file) / "below");

    Testing::ExpectError("The save's last good copy is damaged (a folder)");
    // The check accepts any bytes, so only the folder in the generation's place can cause the
    // expected error.
    const KeptBytes found = ReadWithGeneration(file, "The save", [](const std::string&) { return true; });
    EXPECT_EQ(found.kept, Kept::Whole);
    EXPECT_EQ(found.bytes, "one");
    EXPECT_TRUE(IsFolder(GenerationOf(file).string() + ".damaged-1"));

    // With the folder moved aside the name is free again, and this write fills both the file and
    // its generation.
    WriteWithGeneration(file, "two");
    EXPECT_EQ(Read(file), "two");
    EXPECT_EQ(Read(GenerationOf(file)), "two");
}

TEST(Files, APlainNameCannotLeaveItsFolder) {
    using namespace std::string_view_literals;
    // The sv literals keep the length: as a C string, "..\0x" would end at the zero and merely
    // repeat "..".
    for (const auto name : {""sv, "."sv, ".."sv, "../x"sv, "/x"sv, "a\\b"sv, "..\0x"sv})
        EXPECT_FALSE(IsPlainName(name)) << name;
    // Three dots are an ordinary name; only one or two have a meaning in a path.
    for (const auto name : {"my save", "a.dat", "..."})
        EXPECT_TRUE(IsPlainName(name)) << name;
}

}  // namespace
}  // namespace Base::Files
