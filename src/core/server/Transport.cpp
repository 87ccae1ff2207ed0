/*
 * Carries each request to the back end from the moment it is made until its reply has been
 * handled. The verb methods all lead into Exchange, which waits for a connection if asked to, adds
 * address and headers, sends, parses the reply and passes it to DoResponseActions. An Underway
 * object beside it keeps the per-type counts and tells BalanceLedger when requests that touch the
 * standing leave, arrive and settle. Once the ledger reports that none is left, Settled may ask
 * for the standing.
 */
#include <map>
#include <utility>

#include "core/Balancing.h"
#include "core/DebugController.h"
#include "core/GameState.h"
#include "core/Helpers.h"
#include "core/server/ServerCommunicationController.h"
#include "core/server/ServerResponseParser.h"
#include "mining/economy/BalanceLedger.h"
#include "platform/Device.h"
#include "ui/UIController.h"

namespace Tallowfen {
namespace {

constexpr const char* RegisteredKey = "isRegisteredOnServer";
constexpr const char* UserNameKey = "UserName";
constexpr const char* CredentialHeader = "auth-key";
constexpr float PollInterval = 0.1f;
constexpr int PollsForConnection = 100;

PerRun<std::uint64_t> requestsSent;
PerRun<std::map<RequestType, int>> underway;

// A request from the moment it is made until its reply has been handled, or it is given up.
class Underway {
public:
    explicit Underway(RequestType requestType)
        : requestType(requestType),
          number(ServerCommunicationController::NumberRequest()),
          touches(ServerCommunicationController::TouchesStanding(requestType)) {
        ++(*underway)[requestType];
        if (touches) BalanceLedger::Leave(number);
    }
    Underway(const Underway&) = delete;
    Underway& operator=(const Underway&) = delete;
    // Covers the ways out of Exchange that do not end or settle the request themselves, such as a
    // DELETE. After a normal exchange both calls find their flags set and change nothing.
    ~Underway() {
        End();
        Settle();
    }

    // Whether another request that touches the standing was on its way beside this one.
    bool Arrive() {
        // Only the first call reaches the ledger. Later ones, such as the one from Settle, return
        // false, so the answer must be kept when it is first given.
        if (!touches || std::exchange(arrived, true)) return false;
        return BalanceLedger::Arrive(number);
    }
    // It no longer counts as on its way.
    void End() {
        // The flag lets one request lower the count once at most, although both Exchange and the
        // destructor call this.
        if (std::exchange(ended, true)) return;
        // A game started again meanwhile has counted afresh.
        if (int& count = (*underway)[requestType]; count > 0) --count;
    }
    // Its reply has been handled: whether no request that touches the standing is on its way any more.
    bool Settle() {
        // A request that was given up has not arrived yet, and the ledger is to hear of the
        // arrival before the settling.
        Arrive();
        return touches && !std::exchange(settled, true) && BalanceLedger::Settle();
    }

    const RequestType requestType;
    const std::uint64_t number;

private:
    const bool touches;
    bool arrived = false, ended = false, settled = false;
};

bool IsConnected() {
    return platform::Device::Get().IsNetworkReachable();
}

bool IsAwaitedUnderSpinner(RequestType requestType) {
    using enum RequestType;
    constexpr RequestType Awaited[] = {FinishedOffers, EarnGoldStart, EarnGoldEnd,          RequestSpinReward,
                                       SafeActivation, JoinRaffle,    RequestRaffleTickets, RedeemRaffleTickets};
    return std::ranges::count(Awaited, requestType) > 0;
}

// The page reads like "<body>Current IP Address: 10.1.2.3</body>".
std::string AddressIn(std::string_view page) {
    const std::size_t colon = page.find(':');
    const std::size_t end = page.find('<', colon);
    return end == page.npos ? "" : Trim(page.substr(colon + 1, end - colon - 1));
}

}

bool ServerCommunicationController::IsRegisteredOnServer() {
    return Store::GetBool(RegisteredKey);
}

void ServerCommunicationController::SetIsRegisteredOnServer(bool registered) {
    Store::SetBool(RegisteredKey, registered);
}

std::string ServerCommunicationController::UserName() {
    return Store::GetString(UserNameKey);
}

void ServerCommunicationController::SetUserName(std::string name) {
    Store::SetString(UserNameKey, std::move(name));
}

void ServerCommunicationController::OnStart() {
    SetServerUrl();
    StartRoutine(getExternalIP());
}

void ServerCommunicationController::SetServerUrl() {
    ServerUrl = Balancing::Instance->BackendServerUrl;
    DevServerUrl = Balancing::Instance->DevBackendServerUrl;
}

std::string ServerCommunicationController::GetServerURL() const {
    return Application::IsDebugBuild() ? DevServerUrl : ServerUrl;
}

// Goes straight to Http instead of through Exchange, so it takes no request number, carries none
// of the back end's headers and is not counted as underway.
Routine ServerCommunicationController::getExternalIP() {
    const HttpCall call = Http::Get(Settings::Get("IpEchoUrl"));
    co_await call.Finished();
    ExternalIP = call.Response().IsError() ? "" : AddressIn(call.Response().body);
}

Routine ServerCommunicationController::GetRequest(std::string urlpart, RequestType requestType) {
    // The final false means no waiting: without a connection a GET is given up at once, as are PUT
    // and DELETE. Only POST passes true.
    return Exchange({.method = "GET", .url = std::move(urlpart)}, "Get-Request successful!", requestType, {}, false);
}

Routine ServerCommunicationController::PostRequest(std::string urlpart, HttpForm data, RequestType requestType,
                                                   SentAlong along) {
    return Exchange({.method = "POST", .url = std::move(urlpart), .body = data.Encode()}, "Post-Request successful!",
                    requestType, std::move(along), true);
}

void ServerCommunicationController::PostRequest(std::string urlpart, RequestType requestType) {
    StartRoutine(PostRequest(std::move(urlpart), HttpForm().Add("dummyData", -1), requestType));
}

Routine ServerCommunicationController::PutRequest(std::string urlpart, HttpForm form, RequestType requestType) {
    return Exchange({.method = "PUT", .url = std::move(urlpart), .body = form.Encode()}, "Put-Request successful!",
                    requestType, {}, false);
}

Routine ServerCommunicationController::DeleteRequest(std::string urlpart, RequestType requestType) {
    return Exchange({.method = "DELETE", .url = std::move(urlpart)}, "Delete-Request successful!", requestType, {},
                    false);
}

Routine ServerCommunicationController::Exchange(HttpRequest request, const char* successText, RequestType requestType,
                                                SentAlong along, bool waitsForConnection) {
    // A request counts as on its way from here on: what the device does on its account may be done before it leaves.
    Underway underway(requestType);
    if (waitsForConnection) {
        // At most 100 polls of 0.1 seconds, so ten seconds in all; with a connection already
        // there, the loop does not wait even once.
        for (int polls = 0; polls < PollsForConnection && !IsConnected(); ++polls) co_await Wait(PollInterval);
        if (along.departure) along.departure(IsConnected());
    }
    if (!IsConnected()) {
        // A caller may show its spinner only after the sender has returned.
        co_await EndOfFrame();
        // The request must stop counting before IsSpinnerAwaited is asked, or it would find itself
        // and the spinner would stay. If another awaited request is still on its way, the spinner
        // is left for that one.
        underway.End();
        if (IsAwaitedUnderSpinner(requestType) && !IsSpinnerAwaited()) UI::UIController::Instance->HideWaitingSpinner();
        if (underway.Settle()) Settled();
        co_return;
    }
    request.url = GetServerURL() + request.url;
    // The headers are built after the wait, so the credential is the one held at the time of
    // sending, not the one held when the sender was called.
    SetHeaderData(request);
    // A registration asks for a new account, whatever is stored of an old one.
    if (requestType == RequestType::UserRegister) {
        std::erase_if(request.headers, [](const auto& header) { return header.first == CredentialHeader; });
    }
    const HttpCall call = Http::Send(request);
    co_await Wait(PollInterval);
    co_await call.Finished(PollInterval);

    const HttpResponse& response = call.Response();
    if (response.IsNetworkError()) DebugController::Log("Request Error: " + response.error);
    if (response.status == 200) DebugController::Log(successText);
    // Leaves before parsing, so DoResponseActions never sees the reply to a DELETE. The destructor
    // of underway takes the request off the count.
    if (request.method == "DELETE") co_return;
    // A failed request comes through here too: a body that cannot be read gives an envelope with
    // status Failure, and the handler still runs and can tell by the response code.
    ServerResponseData envelope = ServerResponseParser::ParseServerResponse(response.body);
    envelope.RequestNumber = underway.number;
    // Has to come before DoResponseActions, which needs to know from the envelope whether the
    // balances in it can be relied on.
    envelope.Overlapped = underway.Arrive();
    envelope.MineId = along.mineId;
    // Read back from the request itself, since the held credential may have changed while the
    // reply was on its way. For a registration the header was removed, so the field stays empty.
    if (const auto header = std::ranges::find(request.headers, CredentialHeader, &HttpFields::value_type::first);
        header != request.headers.end()) {
        envelope.SentCredential = header->second;
    }
    // Ended before the handling, so that code run by the reply does not count this request in
    // RequestsUnderway or IsSpinnerAwaited. It settles only afterwards, so the ledger keeps it
    // open until its balances have been dealt with.
    underway.End();
    DoResponseActions(envelope, response.status, requestType, along.payout);
    if (underway.Settle()) Settled();
}

void ServerCommunicationController::Settled() {
    // Without a credential the wish is kept, and a later settling can still fulfil it. The flag is
    // cleared before the request is made, so one wish leads to one request.
    if (!standingWanted || HeldCredential().empty()) return;
    standingWanted = false;
    GetCurrencyStanding();
}

bool ServerCommunicationController::IsSpinnerAwaited() {
    // Types whose requests have all ended stay in the map with a count of 0, so being present is
    // not enough.
    return std::ranges::any_of(*underway,
                               [](const auto& each) { return each.second > 0 && IsAwaitedUnderSpinner(each.first); });
}

int ServerCommunicationController::RequestsUnderway(RequestType requestType) {
    const auto found = underway->find(requestType);
    return found == underway->end() ? 0 : found->second;
}

std::string ServerCommunicationController::HeldCredential() {
    const GameState& player = *GameState::Instance;
    if (!IsRegisteredOnServer() || !player.HasUserId()) return "";
    return fmt::format("auth-{}-{}", player.UserIdFromServer, player.Password());
}

std::uint64_t ServerCommunicationController::NumberRequest() {
    return ++*requestsSent;
}

void ServerCommunicationController::SetHeaderData(HttpRequest& request) {
    HttpFields& headers = request.headers;
    headers.emplace_back("x-qv-platform", Helpers::IsIosDevice() ? "ios" : "android");
    headers.emplace_back("x-qv-api-version", "1.0.0");
    headers.emplace_back("x-qv-app-version", Helpers::GetBundleVersion());
    if (std::string credential = HeldCredential(); !credential.empty()) {
        headers.emplace_back(CredentialHeader, std::move(credential));
    }
    if (Application::IsDebugBuild()) headers.emplace_back("x-qv-debug", "true");
}

}
