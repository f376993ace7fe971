/*
 * Runs the on-line check against a small HTTP server on the loopback interface. For each probe the
 * fixture writes a settings file with the address and marker, reopens the settings and asks
 * InternetCheck::OffLine(). The path tells the server which status to send and how much text to
 * put before the marker, so a case is just a path and the expected answer.
 */
#include "QZR/Network/InternetCheck.h"

#include "Base/Files.h"
#include "Engine/Storage/Settings.h"
#include "Support/Base/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace QZR {
namespace {

// Eighteen characters long, which matters for the limits tested below.
constexpr std::string_view kMarker = "Orbix-Probe-Marker";

// A page of `before` characters, then the marker.
std::string PageWithMarkerAfter(int before, std::string_view filler = "x") {
    std::string page;
    for (int k = 0; k < before; ++k)
        page += filler;
    return page + std::string(kMarker) + " and more";
}

class InternetCheckTest : public testing::Test {
protected:
    InternetCheckTest() {
        // The path is /status/length: /298/10 answers status 298 with ten characters before the
        // marker.
        server.Get(R"(/(\d+)/(\d+))", [](const httplib::Request& request, httplib::Response& reply) {
            reply.status = std::stoi(request.matches[1]);
            reply.set_content(PageWithMarkerAfter(std::stoi(request.matches[2])), "text/html");
        });
        // Each é takes two bytes in UTF-8, so the marker starts after 200 characters but 400
        // bytes. This tells a limit in characters from one in bytes.
        server.Get("/accents", [](const httplib::Request&, httplib::Response& reply) {
            reply.set_content(PageWithMarkerAfter(200, "é"), "text/html; charset=utf-8");
        });
        // Binding comes before the thread starts, so the port is known as soon as the constructor
        // goes on.
        port = server.bind_to_any_port("127.0.0.1");
        serving = std::jthread([this] { server.listen_after_bind(); });
        // Without this wait a test could probe before the server accepts connections.
        while (!server.is_running())
            std::this_thread::yield();
    }

    ~InternetCheckTest() override {
        // Stopping the server ends listen_after_bind, so the join in the jthread's destructor can
        // finish.
        server.stop();
        Engine::Settings::Close();
    }

    // An atPort of 0 means the fixture's own server.
    bool OffLineAt(std::string_view path, int atPort = 0) {
        // Doubled braces are literal ones in a format string; the single pairs take the port, path
        // and marker.
        Base::Files::WriteAtomically(folder / "settings.json",
                                     fmt::format(R"({{"internetCheckUrl": "http://127.0.0.1:{}{}", )"
                                                 R"("internetCheckMarker": "{}"}})",
                                                 atPort ? atPort : port, path, kMarker));
        Engine::Settings::Open(folder / "settings.json");
        return InternetCheck::OffLine();
    }

    Testing::TemporaryFolder folder;
    httplib::Server server;
    int port = 0;
    // Declared after the server so that it is destroyed, and thus joined, before the server goes.
    std::jthread serving;
};

TEST_F(InternetCheckTest, OnlyTheMarkedPageWithASuccessCountsAsOnLine) {
    // True means off-line. The marker must lie wholly within the first 300 characters: 282 + 18 =
    // 300 passes, 283 + 18 = 301 does not. Status 298 still counts as success, 299 no longer does,
    // even with the marker at the very start.
    const std::pair<const char*, bool> cases[] = {
        {"/200/0", false},  {"/200/282", false}, {"/298/10", false}, {"/accents", false}, {"/200/283", true},
        {"/200/400", true}, {"/299/0", true},    {"/302/0", true},   {"/404/0", true},    {"/503/0", true},
    };
    for (const auto& [path, isOffLine] : cases)
        EXPECT_EQ(OffLineAt(path), isOffLine) << path;
}

// A port that was free a moment ago, where a connection is refused.
int ClosedPort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system choose a free one, which getsockname then reads back.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t length = sizeof address;
    EXPECT_EQ(bind(probe, reinterpret_cast<sockaddr*>(&address), length), 0);
    EXPECT_EQ(getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length), 0);
    // The socket never listened, and closing it frees the port, so nothing answers there.
    close(probe);
    return ntohs(address.sin_port);
}

TEST_F(InternetCheckTest, NoAnswerCountsAsOffLine) {
    EXPECT_TRUE(OffLineAt("/200/0", ClosedPort()));
    // The page's own port, to show that the refusal was no accident of the address.
    EXPECT_FALSE(OffLineAt("/200/0"));
}

}  // namespace
}  // namespace QZR
