// The local backend under a burst: 2,000 requests from 8 players at once, over loopback, as the game's own service
// answers them. Each request reads a player's account through its token in a transaction of its own, or writes one of
// the player's stats, which is in the database file and not only in its log once answered.
#include "Server/Service.h"
#include "Support/Base/TemporaryFolder.h"

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <future>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPlayers = 8;
constexpr int kRequestsEach = 250;

double MachineLoad() {
    double load = 0;
    std::ifstream("/proc/loadavg") >> load;
    return load;
}

httplib::Client Connect(const Server::Service& service, bool keepAlive) {
    httplib::Client client(service.Url());
    client.set_keep_alive(keepAlive);
    // As the game's client does: else a body sent after its header waits for the delayed acknowledgement of the header.
    client.set_tcp_nodelay(true);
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
    const auto programs = std::filesystem::canonical("/proc/self/exe").parent_path();
    const Server::Service service(
        {.stateFolder = folder / "state", .contentFolder = programs / "../share/orbix/server"});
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

}  // namespace
