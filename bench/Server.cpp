// The local backend over loopback, as the game's own service answers it: a burst of 2,000 requests from 8 players at
// once, each reading a player's account through its token in a transaction of its own, or writing one of the player's
// stats, which is in the database file and not only in its log once answered; one player's large inventory update,
// with probes sent beside it; and a probe beside connections that hold every worker.
#include "Server/Service.h"
#include "Support/Base/TemporaryFolder.h"

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <future>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPlayers = 8;
constexpr int kRequestsEach = 250;

double MachineLoad() {
    double load = 0;
    std::ifstream("/proc/loadavg") >> load;
    return load;
}

std::filesystem::path ContentFolder() {
    return std::filesystem::canonical("/proc/self/exe").parent_path() / "../share/orbix/server";
}

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

httplib::Client Connect(const Server::Service& service, bool keepAlive) {
    httplib::Client client(service.Url());
    client.set_keep_alive(keepAlive);
    // As the game's client does: else a body sent after its header waits for the delayed acknowledgement of the header.
    client.set_tcp_nodelay(true);
    // Far beyond any wait measured here, so that a slow answer counts as itself.
    client.set_read_timeout(60);
    return client;
}

// Latencies in seconds; a wrong or missing answer counts as a negative one.
std::vector<double> PlayerBurst(const Server::Service& service, bool keepAlive, bool writes) {
    httplib::Client client = Connect(service, keepAlive);
    const auto signedIn = client.Post("/basic/auth/guest");
    const nlohmann::json tokens = nlohmann::json::parse(signedIn->body);
    const httplib::Headers headers{{"Authorization", "Bearer " + tokens.at("access_token").get<std::string>()}};
    std::vector<double> latencies;
    for (int request = 0; request < kRequestsEach; ++request) {
        const auto start = Clock::now();
        const std::string value = std::to_string(request);
        const auto answer = writes
                                ? client.Put("/basic/stats/private", headers,
                                             nlohmann::json{{"stats", {{"level", value}}}}.dump(), "application/json")
                                : client.Get("/basic/accounts/me", headers);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        const bool isRight = answer && answer->status == 200 &&
                             (writes ? nlohmann::json::parse(answer->body).at("stats").at("level") == value
                                     : nlohmann::json::parse(answer->body).at("id") == tokens.at("user").at("id"));
        latencies.push_back(isRight ? seconds : -1);
    }
    return latencies;
}

void Burst(benchmark::State& state) {
    const bool keepAlive = state.range(0) != 0;
    const bool writes = state.range(1) != 0;
    const Testing::TemporaryFolder folder;
    const Server::Service service({.stateFolder = folder / "state", .contentFolder = ContentFolder()});
    const double load = MachineLoad();

    std::vector<double> latencies;
    double seconds = 0;
    for ([[maybe_unused]] auto step : state) {
        const auto start = Clock::now();
        std::vector<std::future<std::vector<double>>> players;
        for (int player = 0; player < kPlayers; ++player)
            players.push_back(std::async(std::launch::async, PlayerBurst, std::cref(service), keepAlive, writes));
        for (auto& player : players)
            std::ranges::copy(player.get(), std::back_inserter(latencies));
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
    }
    const auto wrong = std::ranges::count_if(latencies, [](double latency) { return latency < 0; });
    std::ranges::sort(latencies);
    state.counters["requestsPerSecond"] = static_cast<double>(latencies.size()) / seconds;
    state.counters["p99ms"] = latencies.at(latencies.size() * 99 / 100) * 1000;
    state.counters["wrong"] = static_cast<double>(wrong);
    state.counters["load"] = load;
}
BENCHMARK(Burst)
    ->ArgNames({"keepAlive", "writes"})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Iterations(5)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// One request of `changes` currency changes, 41 bytes each, so that 100,000 of them nearly fill a body; probes are sent
// one after another on a connection of their own for as long as it runs.
void InventoryUpdate(benchmark::State& state) {
    const Testing::TemporaryFolder folder;
    const Server::Service service({.stateFolder = folder / "state", .contentFolder = ContentFolder()});
    const double load = MachineLoad();
    httplib::Client client = Connect(service, true);
    const auto signedIn = client.Post("/basic/auth/guest");
    const std::string token = nlohmann::json::parse(signedIn->body).at("access_token");
    nlohmann::json changes = nlohmann::json::array();
    for (int64_t change = 0; change < state.range(0); ++change)
        changes.push_back({{"id", "currency.soft_golds"}, {"amount", 1}});
    const std::string body = nlohmann::json{{"currencies", changes}}.dump();
    httplib::Client prober = Connect(service, true);

    std::vector<double> updates;
    std::vector<double> probes;
    int status = 0;
    for ([[maybe_unused]] auto step : state) {
        const auto start = Clock::now();
        auto update = std::async(std::launch::async, [&] {
            const auto answer = client.Post("/basic/inventory/update", {{"Authorization", "Bearer " + token}}, body,
                                            "application/json");
            return answer ? answer->status : 0;
        });
        do {
            const auto sent = Clock::now();
            probes.push_back(prober.Get("/probe") ? MillisecondsSince(sent) : -1);
        } while (update.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
        status = update.get();
        updates.push_back(MillisecondsSince(start));
    }
    state.counters["bodyKiB"] = static_cast<double>(body.size()) / 1024;
    state.counters["status"] = status;
    state.counters["updateMs"] = Median(updates);
    state.counters["probeMedianMs"] = Median(probes);
    state.counters["probeMaxMs"] = *std::ranges::max_element(probes);
    state.counters["load"] = load;
}
BENCHMARK(InventoryUpdate)
    ->ArgName("changes")
    ->Arg(1000)
    ->Arg(100'000)
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

int OpenConnection(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {}};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (socket < 0 || ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("Cannot connect to the service.");
    return socket;
}

constexpr std::string_view kSlowStart = "GET /probe HTTP/1.1\r\nX-Slow: 1\r\n";

// A probe on a new connection, beside `idle` connections that send nothing and `slow` ones that have sent only the
// start of a header, all opened just before.
void ProbeBesideHeldWorkers(benchmark::State& state) {
    const Testing::TemporaryFolder folder;
    const Server::Service service({.stateFolder = folder / "state", .contentFolder = ContentFolder()});
    const double load = MachineLoad();
    std::vector<double> probes;
    for ([[maybe_unused]] auto step : state) {
        std::vector<int> held;
        for (int64_t index = 0; index < state.range(0) + state.range(1); ++index) {
            held.push_back(OpenConnection(service.Port()));
            if (index >= state.range(0))
                ::send(held.back(), kSlowStart.data(), kSlowStart.size(), MSG_NOSIGNAL);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const auto sent = Clock::now();
        probes.push_back(Connect(service, false).Get("/probe") ? MillisecondsSince(sent) : -1);
        for (const int socket : held)
            ::close(socket);
        // Until the service has let them go.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    state.counters["probeMedianMs"] = Median(probes);
    state.counters["probeMaxMs"] = *std::ranges::max_element(probes);
    state.counters["load"] = load;
}
BENCHMARK(ProbeBesideHeldWorkers)
    ->ArgNames({"idle", "slow"})
    ->Args({232, 16})
    ->Args({256, 16})
    ->Args({1000, 0})
    ->Iterations(5)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
