#include "sandbox/Sandbox.h"

#include <fmt/core.h>
#include <strings.h>

#include "sandbox/Backend.h"
#include "sandbox/Data.h"
#include "sandbox/Faults.h"
#include "sandbox/HttpServer.h"
#include "sandbox/LateClock.h"

namespace sandbox {

std::string ReceivedRequest::Header(const std::string& name) const {
    for (const auto& [key, value] : headers) {
        if (strcasecmp(key.c_str(), name.c_str()) == 0) return value;
    }
    return "";
}

struct Sandbox::Parts {
    Parts(const std::filesystem::path& dataFolder, int port)
        : server(port), baseUrl(fmt::format("http://127.0.0.1:{}/", server.Port())), backend(dataFolder, baseUrl) {
        server.Start([this](const ReceivedRequest& request) {
            return clock.Pass(request,
                              [&] { return faults.Intercept(request, [&] { return backend.Serve(request); }); });
        });
    }

    ~Parts() {
        faults.Close();
        clock.Close();
        server.Stop();
    }

    template <class Action>
    auto WithPlayer(int id, Action action) {
        return backend.Exclusively([&](World& world) {
            auto player = Player::Find(world.database, id);
            if (!player) throw std::runtime_error(fmt::format("The sandbox has no player {}", id));
            return action(*player);
        });
    }

    HttpServer server;
    std::string baseUrl;
    Backend backend;
    Faults faults;
    LateClock clock;
};

Sandbox::Sandbox(std::filesystem::path dataFolder, int port) : parts(std::make_unique<Parts>(dataFolder, port)) {}

Sandbox::~Sandbox() = default;

int Sandbox::Port() const {
    return parts->server.Port();
}

std::string Sandbox::BaseUrl() const {
    return parts->baseUrl;
}

std::string Sandbox::SettingsJson() const {
    return ReadDataFile(settingsFile, parts->baseUrl).dump(2);
}

int Sandbox::AddPlayer(const std::string& password) {
    return parts->backend.Exclusively([&](World& world) {
        return Player::Register(world.database, password, world.configuration.Number("StartCoinsAndroid")).Id();
    });
}

int Sandbox::NewestPlayer() const {
    return parts->backend.Exclusively(
        [](World& world) { return static_cast<int>(world.database.Number("SELECT max(id) FROM players")); });
}

Balances Sandbox::GetBalances(int player) const {
    return parts->WithPlayer(player, [](Player found) { return Balances{found.Coins(), found.Gold()}; });
}

void Sandbox::SetBalances(int player, Balances balances) {
    parts->WithPlayer(player, [&](Player found) {
        found.SetNumber("coins", balances.coins);
        found.SetNumber("gold", balances.gold);
    });
}

long long Sandbox::GetNumber(int player, const std::string& name) const {
    return parts->WithPlayer(player, [&](Player found) { return found.Number(name); });
}

void Sandbox::SetNumber(int player, const std::string& name, long long value) {
    parts->WithPlayer(player, [&](Player found) { found.SetNumber(name, value); });
}

void Sandbox::ForgetPasswords(int player) {
    parts->WithPlayer(player, [](Player found) { found.ForgetPasswords(); });
}

void Sandbox::AddTransaction(int player, const std::string& type, int amount, const std::string& offerId) {
    parts->WithPlayer(player, [&](Player found) { found.AddTransaction(type, amount, offerId); });
}

void Sandbox::OverrideConfiguration(const std::string& json) {
    parts->backend.Exclusively([&](World& world) { world.configuration.Override(ReadDataFile(json, parts->baseUrl)); });
}

void Sandbox::Seed(unsigned seed) {
    parts->backend.Exclusively([&](World& world) { world.random.seed(seed); });
}

void Sandbox::AnswerWith(const std::string& targetPart, int status, const std::string& body) {
    parts->faults.Add({targetPart, Fault::Kind::Answer, {.status = status, .body = body}});
}

void Sandbox::AnswerOnceWith(const std::string& targetPart, int status, const std::string& body) {
    parts->faults.Add({targetPart, Fault::Kind::Answer, {.status = status, .body = body}, {}, true});
}

void Sandbox::CutConnection(const std::string& targetPart) {
    parts->faults.Add({targetPart, Fault::Kind::Cut});
}

void Sandbox::CutAfterBooking(const std::string& targetPart) {
    parts->faults.Add({targetPart, Fault::Kind::BookThenCut});
}

void Sandbox::StaySilent(const std::string& targetPart) {
    parts->faults.Add({targetPart, Fault::Kind::Silence});
}

void Sandbox::HoldBack(const std::string& targetPart) {
    parts->faults.Add({targetPart, Fault::Kind::Delay});
}

void Sandbox::HoldReply(const std::string& targetPart) {
    parts->faults.Add({targetPart, Fault::Kind::LateReply});
}

void Sandbox::Trickle(const std::string& targetPart) {
    parts->faults.Add({targetPart, Fault::Kind::Trickle});
}

void Sandbox::Tamper(const std::string& targetPart, std::function<std::string(const std::string& body)> change) {
    parts->faults.Add({targetPart, Fault::Kind::Tamper, {}, std::move(change)});
}

void Sandbox::ClearFaults() {
    parts->faults.Clear();
}

void Sandbox::BeLate(std::function<Lateness(const ReceivedRequest&)> lateness) {
    parts->clock.BeLate(std::move(lateness));
}

bool Sandbox::MoveClockTo(double seconds) {
    return parts->clock.MoveTo(seconds);
}

int Sandbox::WaitingForClock() const {
    return parts->clock.Waiting();
}

std::vector<ReceivedRequest> Sandbox::Requests(const std::string& targetPart) const {
    return parts->server.Requests(targetPart);
}

void Sandbox::ClearRequests() {
    parts->server.ClearRequests();
}

}
