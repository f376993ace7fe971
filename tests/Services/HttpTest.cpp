/*
 * Checks the HTTP client against a real server on a thread of this process. Begin sends a request,
 * and Await lets the background work finish and runs frames, which deliver the answer.
 */
#include "Services/Http/Http.h"

#include "Engine/Background.h"
#include "Support/Engine/EngineTest.h"

#include <httplib.h>

#include <latch>

namespace Services::Http {
namespace {

class HttpTest : public Testing::EngineTest {
protected:
    HttpTest() {
        server.Put("/echo", [](const auto& request, auto& reply) {
            reply.set_header("X-Seen", request.get_header_value("X-Sent"));
            reply.set_content(request.body, "text/plain");
        });
        server.Get("/silent", [this](const auto&, auto&) { testEnded.wait(); });
        server.Get("/moved", [](const auto&, auto& reply) { reply.set_redirect("file:///etc/passwd"); });
        host = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
        serving = std::jthread([this] { server.listen_after_bind(); });
        // A request or the destructor's stop must find the server running.
        while (!server.is_running())
            std::this_thread::yield();
    }

    ~HttpTest() override {
        // Frees the handler of /silent first, as the server cannot finish while it waits.
        testEnded.count_down();
        server.stop();
    }

    void Begin(Request request) {
        answer.reset();
        Send(std::move(request), [this](const Response& response) { answer = response; });
    }

    Response Await() {
        Engine::Background::WaitUntilIdle();
        EXPECT_FALSE(answer) << "It is for a frame to deliver.";
        RunFrames();
        // Throws if the frames delivered nothing.
        return answer.value();
    }

    std::latch testEnded{1};
    httplib::Server server;
    std::string host;
    // Declared after the latch and the server, so it is joined before they are destroyed.
    std::jthread serving;
    std::optional<Response> answer;
};

TEST_F(HttpTest, CarriesHeadersAndBytesBothWays) {
    const std::string bytes("a\0b", 3);
    Begin({.url = host + "/echo", .method = "PUT", .headers = {{"X-Sent", "12:30"}}, .body = bytes});
    const Response response = Await();
    EXPECT_FALSE(response.Failed());
    EXPECT_EQ(response.Header("X-SEEN"), "12:30");
    EXPECT_EQ(response.body, bytes);
}

TEST_F(HttpTest, ReportsWhatGoesWrong) {
    // A status of 0 means that no usable answer came; a 404 keeps its status but still counts as
    // failed. The last header would smuggle in a second one.
    const std::pair<Request, int> cases[] = {
        {{.url = host + "/missing"}, 404},
        {{.url = host + "/silent", .timeoutSeconds = 0.05f}, 0},
        {{.url = ""}, 0},
        {{.url = "file:///etc/passwd"}, 0},
        {{.url = host + "/moved", .followsRedirections = true}, 0},
        {{.url = host + "/echo", .method = "PUT", .headers = {{"X-Sent", "a\r\nX-Other: b"}}}, 0},
    };
    for (const auto& [request, status] : cases) {
        Begin(request);
        const Response response = Await();
        EXPECT_TRUE(response.Failed()) << request.url;
        EXPECT_EQ(response.status, status) << request.url;
        EXPECT_EQ(response.body, "") << request.url;
    }
}

TEST_F(HttpTest, QuittingGivesUpOnASilentServer) {
    // With an hour's timeout, quitting has to end the request itself. An answer may still arrive,
    // but only a failed one.
    Begin({.url = host + "/silent", .timeoutSeconds = 3600});
    runtime->Quit();
    runtime.reset();
    EXPECT_FALSE(answer && !answer->Failed());
}

}  // namespace
}  // namespace Services::Http
