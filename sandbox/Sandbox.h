#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace sandbox {

// A request as it came over the wire.
struct ReceivedRequest {
    std::string verb;
    std::string target;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // Empty when absent. The name's case does not matter.
    std::string Header(const std::string& name) const;
};

struct Balances {
    int coins = 0;
    int gold = 0;

    bool operator==(const Balances&) const = default;
};

// When a request is booked, and when its reply leaves, on the clock that a test moves.
struct Lateness {
    double bookAt = 0;
    double replyAt = 0;
};

// A local back end, configuration host and time source. It listens on loopback, on threads of its own, from its
// construction to its destruction. Every operation may be called while requests are being served.
class Sandbox {
public:
    // Port 0 picks a free one. Throws std::runtime_error when the port or the data folder cannot be used.
    explicit Sandbox(std::filesystem::path dataFolder, int port = 0);
    ~Sandbox();

    int Port() const;
    // "http://127.0.0.1:<port>/"
    std::string BaseUrl() const;
    // The settings object that points a game at this sandbox.
    std::string SettingsJson() const;

    // The rest is for tests. An id that names no player throws std::runtime_error.

    // Registers a player as an Android device would, and gives its id.
    int AddPlayer(const std::string& password);
    // 0 while nobody has registered.
    int NewestPlayer() const;
    Balances GetBalances(int player) const;
    void SetBalances(int player, Balances balances);
    // Any number that the routes keep about a player, such as "miners" or "safe.uses".
    long long GetNumber(int player, const std::string& name) const;
    void SetNumber(int player, const std::string& name, long long value);
    // As a back end that has dropped the account: every credential of it is refused from now on.
    void ForgetPasswords(int player);
    // Books a finished offer: its coins join the balance at once, before the game fetches it.
    void AddTransaction(int player, const std::string& type, int amount, const std::string& offerId = "");
    // Replaces the fields that the JSON object names, in the served document and in the sandbox's own rules.
    void OverrideConfiguration(const std::string& json);
    // Decides the prizes of the wheel from now on.
    void Seed(unsigned seed);

    // Each of these applies to every request whose target or body contains `targetPart`, until ClearFaults. The
    // newest wins.
    void AnswerWith(const std::string& targetPart, int status, const std::string& body = "");
    // The same for the first such request alone.
    void AnswerOnceWith(const std::string& targetPart, int status, const std::string& body = "");
    void CutConnection(const std::string& targetPart);
    // The request is served, and its connection closed before the reply leaves.
    void CutAfterBooking(const std::string& targetPart);
    // The request is never served; its connection is closed when the faults are cleared.
    void StaySilent(const std::string& targetPart);
    // The request is served late, when the faults are cleared.
    void HoldBack(const std::string& targetPart);
    // The request is served at once, and its reply is sent when the faults are cleared: one that a later reply
    // overtakes on its way.
    void HoldReply(const std::string& targetPart);
    // The reply announces a megabyte and sends two bytes of it a second, for as long as the game listens.
    void Trickle(const std::string& targetPart);
    // The request is served, and the reply's body changed on its way. `change` runs on a thread of the sandbox.
    void Tamper(const std::string& targetPart, std::function<std::string(const std::string& body)> change);
    void ClearFaults();

    // From now on every request waits for the clock that the test moves: its booking until `bookAt`, its reply until
    // `replyAt`. The choice runs on a thread of the sandbox.
    void BeLate(std::function<Lateness(const ReceivedRequest&)> lateness);
    // Moves that clock on, and returns once all that fell due has been done, one at a time in the order of its time.
    // Whether anything did.
    bool MoveClockTo(double seconds);
    // The requests that wait for the clock.
    int WaitingForClock() const;

    // The requests whose target contains `targetPart`, oldest first.
    std::vector<ReceivedRequest> Requests(const std::string& targetPart = "") const;
    void ClearRequests();

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}
