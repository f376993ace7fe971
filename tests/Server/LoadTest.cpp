#include "Server/ServerTest.h"

#include <sys/resource.h>

#include <chrono>
#include <future>
#include <thread>

namespace Testing {
namespace {

using Clock = std::chrono::steady_clock;
using Pressure = ServerTest;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

TEST_F(Pressure, IdleAndSlowConnectionsNeitherStallTheProbeNorStayOpen) {
    std::vector<std::unique_ptr<RawConnection>> idle;
    for (int index = 0; index < 64; ++index)
        idle.push_back(std::make_unique<RawConnection>(service->Port()));

    // Each sends a header line a second, for as long as it may.
    std::vector<std::future<double>> slow;
    for (int index = 0; index < 8; ++index) {
        slow.push_back(std::async(std::launch::async, [port = service->Port()] {
            RawConnection connection(port);
            const auto start = Clock::now();
            connection.Write("GET /probe HTTP/1.1\r\n");
            for (int line = 0; line < 10 && connection.Write("X-Slow: 1\r\n"); ++line)
                std::this_thread::sleep_for(std::chrono::seconds(1));
            return SecondsSince(start);
        }));
    }

    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    for (int probe = 0; probe < 30; ++probe) {
        const auto start = Clock::now();
        EXPECT_EQ(Send("GET", "/probe").status, 200);
        EXPECT_LT(SecondsSince(start), 0.1) << "probe " << probe;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    for (auto& connection : idle)
        EXPECT_TRUE(connection->IsClosedWithin(1));
    // Cut at the header's deadline of two seconds, and seen on the next write a second later.
    for (auto& sender : slow)
        EXPECT_LT(sender.get(), 4.5);
}

// Were they to keep every worker until their idle time ran out, the probe would wait those 2 seconds.
TEST_F(Pressure, ANewConnectionTakesTheWorkerOfTheOneIdleTheLongest) {
    // Each connection is a descriptor at both ends, here in one process.
    rlimit descriptors{};
    getrlimit(RLIMIT_NOFILE, &descriptors);
    descriptors.rlim_cur = descriptors.rlim_max;
    setrlimit(RLIMIT_NOFILE, &descriptors);

    for (const auto& [idleCount, slowCount] : {std::pair(256, 16), std::pair(1000, 0)}) {
        std::vector<std::unique_ptr<RawConnection>> idle;
        for (int index = 0; index < idleCount; ++index)
            idle.push_back(std::make_unique<RawConnection>(service->Port()));
        std::vector<std::unique_ptr<RawConnection>> slow;
        for (int index = 0; index < slowCount; ++index) {
            slow.push_back(std::make_unique<RawConnection>(service->Port()));
            slow.back()->Write("GET /probe HTTP/1.1\r\nX-Slow: 1\r\n");
        }
        const auto start = Clock::now();
        EXPECT_EQ(Send("GET", "/probe").status, 200);
        EXPECT_LT(SecondsSince(start), 1) << idleCount << " idle";
        EXPECT_TRUE(idle.front()->IsClosedWithin(0.5));
        EXPECT_FALSE(idle.back()->IsClosedWithin(0));
    }
}

TEST_F(Pressure, ABodyMaySpanTheHeadersDeadlineButNotItsOwn) {
    const std::string token = NewUser().token;
    const auto trickle = [&](int bytes, std::chrono::milliseconds pause) {
        RawConnection connection(service->Port());
        connection.Write(fmt::format("PUT /platform/documents/cloudSaves/a HTTP/1.1\r\nAuthorization: Bearer {}\r\n"
                                     "Content-Length: {}\r\n\r\n{{\"a\":\"",
                                     token, bytes + 8));
        for (int byte = 0; byte < bytes && connection.Write("x"); ++byte)
            std::this_thread::sleep_for(pause);
        connection.Write("\"}");
        return connection.ReadToEnd(2);
    };
    EXPECT_THAT(trickle(30, std::chrono::milliseconds(100)), testing::StartsWith("HTTP/1.1 200"));
    const auto start = Clock::now();
    EXPECT_THAT(trickle(60, std::chrono::milliseconds(200)), testing::Not(testing::HasSubstr("200 OK")));
    EXPECT_LT(SecondsSince(start), 13);
}

// Within a deadline a fast peer could otherwise send gigabytes of one header line, or of the line that gives a chunk's
// size, all held in memory.
TEST_F(Pressure, AHeadOrAChunkLineLargerThanAnyRequestNeedsIsCut) {
    const std::string token = NewUser().token;
    for (const std::string& start : {std::string("GET /probe HTTP/1.1\r\nX-Long: "),
                                     fmt::format("PUT /platform/documents/cloudSaves/a HTTP/1.1\r\n"
                                                 "Authorization: Bearer {}\r\nTransfer-Encoding: chunked\r\n"
                                                 "\r\n1;x=",
                                                 token)}) {
        RawConnection connection(service->Port());
        connection.Write(start);
        const std::string chunk(64 << 10, 'x');
        int written = 0;
        while (written < 256 && connection.Write(chunk))
            ++written;
        EXPECT_LT(written, 256) << start;
        connection.Write("\r\n\r\n");
        EXPECT_THAT(connection.ReadToEnd(1), testing::Not(testing::HasSubstr("200 OK")));
    }
    EXPECT_EQ(Send("GET", "/probe").status, 200);
}

TEST_F(Pressure, ABurstOnEightThreadsGetsNoWrongAnswer) {
    std::vector<std::future<int>> players;
    for (int index = 0; index < 8; ++index) {
        players.push_back(std::async(std::launch::async, [this, index] {
            const Session player = NewPlayer();
            int wrong = 0;
            for (int request = 0; request < 250; ++request) {
                if (request % 50 == 0) {
                    const Files files{{"appData.dat", fmt::format("{} {}", index, request)}};
                    Save(player, files);
                    wrong += Load(player) != files;
                    continue;
                }
                const Answer answer = Send("GET", "/basic/accounts/me", player.token);
                wrong += answer.status != 200 || answer.Json().at("id") != player.id;
            }
            return wrong;
        }));
    }
    for (auto& player : players)
        EXPECT_EQ(player.get(), 0);
}

}  // namespace
}  // namespace Testing
