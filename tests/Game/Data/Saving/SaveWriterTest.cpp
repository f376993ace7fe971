/*
 * Tests the queue that writes save files, with real threads and a temporary folder. Requests are
 * added by the test's thread and written by a worker or by Drain. Checksums are collected
 * afterwards by key. Hooks and barriers hold a write at a chosen point, so that the order between
 * the threads is certain.
 */
#include "Game/Data/Saving/SaveWriter.h"

#include "Base/Files.h"
#include "Game/Data/Saving/EncryptExtension.h"
#include "Support/Base/ExpectedLog.h"
#include "Support/Base/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <future>
#include <thread>

namespace Game {
namespace {

using EncryptExtension::GetMD5HashFromFile;
using testing::ElementsAre;
using testing::Pair;

class SaveWriterTest : public testing::Test {
protected:
    void Queue(const std::string& name, int number) {
        // A thread is started only if the claim succeeds. Otherwise a worker is already there and
        // will take up the new request.
        writer.Add({{{"number", number}}, folder / name, name});
        if (writer.ClaimWorker())
            workers.emplace_back([this] { writer.Work(); });
    }

    int NumberIn(const std::string& name) const {
        return EncryptExtension::BinaryDecompressAndDecrypt(Base::Files::Read(folder / name))->At("number").Get<int>();
    }

    Testing::TemporaryFolder folder;
    SaveWriter writer;
    // Declared last, so the threads are joined before the writer and the folder they use are
    // destroyed.
    std::vector<std::jthread> workers;
};

TEST_F(SaveWriterTest, TheLastSaveAndItsChecksumWinWhoeverWritesIt) {
    for (int number = 1; number <= 60; ++number) {
        Queue("a", number);
        Queue("b", -number);
        // Three numbers per file are queued before each check, and only the last may remain. At 3,
        // 9 and 15 the workers are joined, at 6, 12 and 18 the queue is drained.
        if (number % 3 != 0)
            continue;
        // By turns the flush races with the worker, and the worker is left to finish alone.
        if (number % 2 == 0)
            writer.Drain();
        else
            workers.clear();
        ASSERT_EQ(NumberIn("a"), number);
        ASSERT_EQ(NumberIn("b"), -number);
        ASSERT_THAT(writer.TakeChecksums(), ElementsAre(Pair("a", GetMD5HashFromFile(folder / "a")),
                                                        Pair("b", GetMD5HashFromFile(folder / "b"))));
    }
}

TEST_F(SaveWriterTest, QueueingDoesNotWaitForTheFileInHandButDiscardingDoes) {
    std::promise<void> isWriting;
    std::promise<void> mayGoOn;
    // Holds the worker in the middle of writing "slow" until the test lets it go on.
    Base::Files::SetFaultHook([&](Base::Files::Operation operation, const Base::Files::Path& path) {
        if (operation == Base::Files::Operation::Rename && path.filename() == "slow") {
            isWriting.set_value();
            mayGoOn.get_future().wait();
        }
        return 0;
    });
    Queue("slow", 1);
    isWriting.get_future().wait();
    Queue("other", 2);
    EXPECT_EQ(workers.size(), 1u);

    mayGoOn.set_value();
    // Comes too late to stop the file in hand, so it waits for it, and the file exists on return.
    writer.Discard(folder / "slow");
    EXPECT_TRUE(Base::Files::Exists(folder / "slow"));
    workers.clear();
    Base::Files::SetFaultHook(nullptr);
    EXPECT_EQ(NumberIn("other"), 2);
}

TEST_F(SaveWriterTest, AFailedOrDiscardedRequestCostsOnlyItself) {
    writer.Add({{{"number", 1}}, folder / "first", "first"});
    // The fraction makes this request fail when it is written. The requests around it must still
    // go through.
    writer.Add({{{"number", 2.5}}, folder / "bad", "bad"});
    writer.Add({{{"number", 3}}, folder / "discarded", "discarded"});
    // Without a key the file is written, but no checksum is reported for it.
    writer.Add({{{"number", 4}}, folder / "keyless", ""});
    writer.Discard(folder / "discarded");

    Testing::ExpectError("EXCEPTION while writing " + (folder / "bad").string() + " : ");
    writer.Drain();
    EXPECT_THAT(writer.TakeChecksums(), ElementsAre(testing::Key("first")));
    writer.RemoveMarker();
    EXPECT_THAT(Base::Files::ListFiles(folder.Path()),
                ElementsAre(folder / "first", folder / "firstcopy", folder / "keyless", folder / "keylesscopy"));
}

TEST_F(SaveWriterTest, WithoutTheMarkerOnlyAFileWithoutChecksumIsWritten) {
    // A folder in the marker's place keeps the marker from being written. A file with a checksum
    // must then not be touched, while a keyless one does not need the marker.
    Base::Files::MakeFolders(folder / SaveWriter::kMarkerName);
    writer.Add({{{"number", 1}}, folder / "a", "a"});
    writer.Add({{{"number", 2}}, folder / "keyless", ""});
    Testing::ExpectError("EXCEPTION while writing " + (folder / "a").string());
    writer.Drain();
    EXPECT_FALSE(Base::Files::ExistsWithGeneration(folder / "a"));
    EXPECT_EQ(NumberIn("keyless"), 2);
    EXPECT_THAT(writer.TakeChecksums(), ElementsAre());
}

}  // namespace
}  // namespace Game
