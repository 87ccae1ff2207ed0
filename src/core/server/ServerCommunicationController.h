#pragma once

#include <functional>
#include <string>

#include "core/server/RequestType.h"
#include "core/server/ServerResponseData.h"
#include "engine/Engine.h"
#include "engine/net/Http.h"
#include "offers/PreOfferwallType.h"
#include "offers/ads/VideoAdSource.h"
#include "rewards/payout/PayoutData.h"

namespace Tallowfen {

// What a reply cannot say of its request, and its handling needs: the payout asked for, the mine that a start is
// for, and whom to tell whether a POST left.
struct SentAlong {
    PayoutData payout;
    int mineId = -1;
    std::function<void(bool sent)> departure;
};

// The client of the game's own back end. A sender returns at once, and the reply reaches the feature that asked
// through DoResponseActions. Nothing is queued or retried: without a network a request is dropped, a POST after it has
// waited ten seconds, and the spinner that stood for it is taken away.
// Transport.cpp, Senders.cpp and Replies.cpp each define a third of it.
class ServerCommunicationController : public Singleton<ServerCommunicationController> {
public:
    using OnPlayerRegisteredHandler = void(const std::string& userIdFromServer);
    using OnPlayerRegisteredFailedHandler = void(bool isBackendServerOnline);
    using OnUserUpdateHandler = void();
    using OnPlayerUpdateFailedHandler = void();
    static inline Event<OnPlayerRegisteredHandler> OnPlayerRegistered;
    static inline Event<OnPlayerRegisteredFailedHandler> OnPlayerRegisteredFailed;
    // Never raised, because the reply to an update is not looked at.
    static inline Event<OnUserUpdateHandler> OnPlayerUpdated;
    static inline Event<OnPlayerUpdateFailedHandler> OnPlayerUpdateFailed;
    // Told once, when a POST's wait for a connection is over, whether the request goes out. One that does not is never
    // answered, so what the device does on its account waits for this.
    using Departure = std::function<void(bool sent)>;

    // Taken before the configuration arrives, so that a downloaded document cannot redirect the credential.
    std::string ServerUrl, DevServerUrl;
    // Empty until it is known, and for good when the fetch failed.
    std::string ExternalIP;

    static bool IsRegisteredOnServer();
    static void SetIsRegisteredOnServer(bool registered);
    static std::string UserName();
    static void SetUserName(std::string name);

    // The account. Both updates wait for nothing: before the registration they are dropped.
    void Register();
    // From Register until its reply, good or bad, has been handled.
    bool IsRegistering() const { return registration.IsRunning(); }
    void UpdateUser(const std::string& playerName);
    // An empty token stands for the stored one.
    void UpdateDevice(const std::string& pushToken);
    void GetUser(const std::string& username);
    void GetUserConfigData();
    void SendGoogleLogin();
    void SendGoogleToken();

    // Mining and balances
    // The reply starts the run of the mine that the start was sent for.
    void SendEarnGoldStart(int mineId);
    void SendEarnGoldEnd(Departure departure = {});
    void SendAddMiner();
    void SendGambleStart(Departure departure = {});
    void SendGambleEnd(int coins, int gold, Departure departure = {});
    void GetCurrencyStanding();
    // Uploads the device's balances once in the life of an install; whether this call did.
    bool SendLegacyCurrencySync();

    // Offers, tasks, invites and pushes
    void GetFinishedOffers();
    // The id counts only for the quiz.
    void SendAppTaskStarted(PreOfferwallType type, int id);
    void SendFyberVideoUsage(VideoAdSource videoSource, const std::string& transId);
    void AcceptShareInvite(const std::string& userId, const std::string& network);
    void SendRewardedPushOpened(const std::string& pushId);

    // Payouts, the wheel and the raffle
    void PostPayoutRequest(const std::string& eMail, const PayoutData& payoutData);
    void SendSafeActivation();
    void GetSpinReward();
    void SendRequestJoinRaffle(const std::string& email);
    void GetRaffleTickets();
    void SendOpenedTickets(const std::string& pendingOpenTicketIndices);
    // False, with nothing sent, before the registration.
    bool UpdateLottery();

    // For development.
    void SendDebugGoogleLogin();
    void DebugClearLocalUsername();

    // The transport. A path is appended to the base address as it stands.
    std::string GetServerURL() const;
    Routine GetRequest(std::string urlpart, RequestType requestType);
    Routine PostRequest(std::string urlpart, HttpForm data, RequestType requestType, SentAlong along = {});
    void PostRequest(std::string urlpart, RequestType requestType);
    Routine PutRequest(std::string urlpart, HttpForm form, RequestType requestType);
    // Its reply is only logged.
    Routine DeleteRequest(std::string urlpart, RequestType requestType);
    static void SetHeaderData(HttpRequest& request);
    // The "auth-key" that a request sent now would carry; empty when it would carry none.
    static std::string HeldCredential();
    // The next number in the order in which requests are sent, from 1 on in each run. Each request takes one as it
    // is made, and its reply carries it.
    static std::uint64_t NumberRequest();
    // Those that have been made and whose replies have not been handled yet, nor given up.
    static int RequestsUnderway(RequestType requestType);
    // Whether a request whose sender showed the spinner is among them.
    static bool IsSpinnerAwaited();
    // The requests whose replies carry a value of the standing, or whose booking changes one: only between these does
    // the order of booking matter.
    static bool TouchesStanding(RequestType requestType);
    // Once no request that touches the standing is on its way, after a reply that could not tell the standing (its
    // request had another beside it, or its reply was lost), the standing is asked for, one at a time.
    void WantStanding();
    bool IsStandingWanted() const { return standingWanted; }

    // The status code is 0 when no reply came. The reply to a payout request does not say what was asked for, so
    // that travels beside it.
    void DoResponseActions(const ServerResponseData& responseData, std::int64_t responseCode, RequestType requestType,
                           const PayoutData& sentPayout = {});

private:
    void OnStart() override;
    void SetServerUrl();
    Routine getExternalIP();
    // Sends the request, whose address is still only its path, and handles the reply. A POST first waits a while for
    // a connection.
    Routine Exchange(HttpRequest request, const char* successText, RequestType requestType, SentAlong along,
                     bool waitsForConnection);
    // After a reply has been handled, or a request given up.
    void Settled();

    void SendAction(const std::string& action, RequestType requestType, SentAlong along = {});

    RoutineHandle registration;
    bool standingWanted = false;
};

}
