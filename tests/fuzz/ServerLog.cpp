// The backend's start on whatever a crash or damage left in its database's write-ahead log, beside a whole database.
// No bytes there may stop the start or reach past what was read: the log is played, or set aside when its frames fail
// their checksums.
//
// An input is the bytes of the log. A log whose frames carry right checksums is played as SQLite finds it, so a
// forged one may cost what it overwrites, which the database's own checks then find.
#include "Base/Files.h"
#include "Base/Log.h"
#include "Server/StateFile.h"

#include <unistd.h>

namespace {

namespace Files = Base::Files;

const Base::DateTime kNow(2027, 1, 4, 9);

class Silent : public Base::Log::Handler {
public:
    void Write(Base::Log::Level, std::string_view) override {}
};

std::filesystem::path TemporaryFolder() {
    std::string name = (std::filesystem::temp_directory_path() / "orbix-fuzz-log-XXXXXX").string();
    if (!mkdtemp(name.data()))
        std::abort();
    return name;
}

class Start {
public:
    Start() : folder(TemporaryFolder()) {
        Base::Log::SetHandler(std::make_shared<Silent>());
        // Made the same way at each run, so that a log from an earlier run holds the same pages.
        const Server::StateFile state(folder / "made", kNow);
        database = Files::Read(folder / "made/server.db");
    }

    ~Start() { std::filesystem::remove_all(folder); }

    void Run(std::string_view log) {
        const std::filesystem::path state = folder / "state";
        Files::DeleteFolder(state);
        Files::WriteAtomically(state / "server.db", database);
        Files::WriteAtomically(state / "server.db-wal", log);
        try {
            Server::StateFile started(state, kNow);
            started.Data().Verify();
        } catch (const std::exception& error) {
            fmt::print(stderr, "The start failed: {}\n", error.what());
            std::abort();
        }
    }

private:
    std::filesystem::path folder;
    std::string database;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Start start;
    start.Run({reinterpret_cast<const char*>(data), size});
    return 0;
}
