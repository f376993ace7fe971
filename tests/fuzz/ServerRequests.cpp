// The backend's answer to any request, as its listener hands them over. A route either answers or refuses: nothing
// else may leave it, and every answer is a JSON body of a status that the service knows.
//
// An input is up to eight requests, separated by a line "~". Each is a line "METHOD PATH?QUERY", a line that picks the
// token ("player", "user" or "installation", or else the Authorization header as it stands), and the body. "$id" and
// "$refresh" stand for the signed-in player's id and refresh token, "$userRefresh" for the user's, and "$url" for the
// path of the last address that an answer gave. Every input starts from the same state: its requests are taken back
// once it is over.
#include "Base/Files.h"
#include "Base/Text.h"
#include "Server/Catalogue.h"
#include "Server/Database.h"
#include "Server/Routes/Routes.h"
#include "Server/Schema.h"

#include <nlohmann/json.hpp>
#include <unistd.h>

namespace {

using nlohmann::json;
using namespace Server;

constexpr size_t kMostRequests = 8;
constexpr std::string_view kSeparator = "\n~\n";
const Base::DateTime kNow(2027, 1, 4, 9);

std::filesystem::path ContentFolder() {
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "share/orbix/server";
}

std::filesystem::path StateFolder() {
    std::string name = (std::filesystem::temp_directory_path() / "orbix-fuzz-server-XXXXXX").string();
    if (!mkdtemp(name.data()))
        std::abort();
    return name;
}

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

class Backend {
public:
    Backend() : folder(StateFolder()), catalogue(ContentFolder()), database(folder / "server.db", kSchema) {
        const json player = Signed("POST", "/basic/auth/guest");
        playerToken = "Bearer " + player.at("access_token").get<std::string>();
        playerRefresh = player.at("refresh_token");
        playerId = std::to_string(player.at("user").at("id").get<int64_t>());
        const json user = Signed("POST", "/platform/auth/anonymous");
        userToken = "Bearer " + user.at("access_token").get<std::string>();
        userRefresh = user.at("refresh_token");
        installationToken = "Bearer " + Signed("POST", "/platform/installations").at("access_token").get<std::string>();
    }

    ~Backend() { std::filesystem::remove_all(folder); }

    void Run(std::string_view input) {
        lastUrl.clear();
        // Never committed, so that each input meets the state that the constructor left.
        Transaction all(database);
        for (size_t count = 0; count < kMostRequests && !input.empty(); ++count) {
            const size_t end = input.find(kSeparator);
            Answer(input.substr(0, end));
            input = end == std::string_view::npos ? std::string_view() : input.substr(end + kSeparator.size());
        }
    }

private:
    json Signed(const char* method, const char* path) {
        const Request request{.method = method, .path = path, .body = "{}"};
        const json body = ParseBody(request.body);
        Transaction transaction(database);
        const Response response = Routes::Dispatch({request, database, catalogue, kNow, body});
        transaction.Commit();
        return json::parse(response.body);
    }

    std::string Filled(std::string text) const {
        text = Replaced(std::move(text), "$userRefresh", userRefresh);
        text = Replaced(std::move(text), "$refresh", playerRefresh);
        text = Replaced(std::move(text), "$id", playerId);
        return Replaced(std::move(text), "$url", lastUrl);
    }

    std::string Authorization(std::string_view choice) const {
        if (choice == "player")
            return playerToken;
        if (choice == "user")
            return userToken;
        if (choice == "installation")
            return installationToken;
        return std::string(choice);
    }

    void Answer(std::string_view text) {
        const size_t firstEnd = std::min(text.find('\n'), text.size());
        const std::string_view first = text.substr(0, firstEnd);
        text.remove_prefix(std::min(firstEnd + 1, text.size()));
        const size_t secondEnd = std::min(text.find('\n'), text.size());
        const std::string_view token = text.substr(0, secondEnd);
        text.remove_prefix(std::min(secondEnd + 1, text.size()));

        const size_t space = std::min(first.find(' '), first.size());
        const std::string target = Filled(std::string(first.substr(std::min(space + 1, first.size()))));
        const size_t mark = std::min(target.find('?'), target.size());
        Request request{.method = std::string(first.substr(0, space)),
                        .path = target.substr(0, mark),
                        .authorization = Authorization(token),
                        .origin = "http://127.0.0.1:1",
                        .body = Filled(std::string(text.substr(0, kMaxBodyBytes)))};
        for (const std::string_view pair :
             Base::Split(std::string_view(target).substr(std::min(mark + 1, target.size())), '&')) {
            const size_t equals = std::min(pair.find('='), pair.size());
            request.query.emplace(pair.substr(0, equals), pair.substr(std::min(equals + 1, pair.size())));
        }
        Check(Attempt(request));
    }

    // As the service does: a refusal takes back what its request wrote.
    Response Attempt(const Request& request) {
        const json body = ParseBody(request.body);
        database.Run("SAVEPOINT request");
        try {
            Response response = Routes::Dispatch({request, database, catalogue, kNow, body});
            database.Run("RELEASE request");
            return response;
        } catch (const Refusal& refusal) {
            database.Run("ROLLBACK TO request");
            database.Run("RELEASE request");
            return refusal.ToResponse();
        } catch (const std::exception& error) {
            fmt::print(stderr, "{} {} failed: {}\n", request.method, request.path, error.what());
            std::abort();
        }
    }

    void Check(const Response& response) {
        switch (response.status) {
        case Status::Ok:
        case Status::BadRequest:
        case Status::Unauthorized:
        case Status::Forbidden:
        case Status::NotFound:
        case Status::Conflict:
        case Status::TooLarge: break;
        default: std::abort();
        }
        if (response.contentType != "application/json")
            return;
        const json body = json::parse(response.body, nullptr, false);
        if (!body.is_object() || (response.status != Status::Ok && !body.contains("error")))
            std::abort();
        if (const auto urls = body.find("response"); urls != body.end() && urls->is_array() && !urls->empty()) {
            const std::string url = urls->back().value("url", "");
            lastUrl = url.substr(std::min(url.find('/', url.find("//") + 2), url.size()));
        }
    }

    std::filesystem::path folder;
    Catalogue catalogue;
    Database database;
    std::string playerToken, playerRefresh, playerId;
    std::string userToken, userRefresh;
    std::string installationToken;
    std::string lastUrl;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Backend backend;
    backend.Run({reinterpret_cast<const char*>(data), size});
    return 0;
}
