// Accounts: registration, profile, device and the Google login.

#include <fmt/format.h>
#include <openssl/rand.h>

#include "sandbox/routes/Routes.h"

namespace sandbox {
namespace {

Player OwnerOfPath(const Call& call) {
    Player player = call.Caller();
    if (ParseNumber(call.path[1]) != player.Id()) throw Refusal{400, "The path names another player"};
    return player;
}

void KeepFields(const Call& call, Player& player, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (call.fields.contains(name)) player.SetText(name, call.OptionalField(name));
    }
}

std::string NewPassword() {
    std::array<unsigned char, 16> bytes;
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("No random bytes to be had");
    return fmt::format("{:02X}", fmt::join(bytes, ""));
}

Reply Register(Call& call) {
    const bool ios = call.Field("device_type") == "ios";
    const int coins = call.world.configuration.Number(ios ? "StartCoinsIos" : "StartCoinsAndroid");
    return Envelope(Player::Register(call.world.database, call.Field("password"), coins));
}

Reply FindUser(Call& call) {
    const Player player = call.Caller();
    const auto id = call.world.database.Number("SELECT min(player) FROM facts WHERE name = 'name' AND value = ?",
                                               {call.Field("name")});
    return Envelope(player, {{"found", id != 0}, {"id", id}});
}

Reply UpdateUser(Call& call) {
    Player player = OwnerOfPath(call);
    player.SetText("name", call.Field("name"));
    KeepFields(call, player, {"locale"});
    return Envelope(player);
}

Reply UpdateDevice(Call& call) {
    Player player = OwnerOfPath(call);
    player.SetText("device_type", call.Field("device_type"));
    KeepFields(call, player, {"gpsa", "idfa", "push_token", "app"});
    return Envelope(player);
}

Reply SwitchTo(Player& owner) {
    const std::string password = NewPassword();
    owner.AddPassword(password);
    return Envelope(owner, {{"user_changed", 1}, {"auth", password}});
}

// The first account to sign in with an address keeps it; any other device is switched to that account. So is a device
// that holds no account, since the address alone tells whose it is.
Reply GoogleLogin(Call& call) {
    const std::string link = "google." + call.Field("player_email");
    auto owner = Player::FindByNumber(call.world.database, link, 1);
    if (call.request.Header("auth-key").empty() && owner) return SwitchTo(*owner);

    Player player = call.Caller();
    if (!owner || owner->Id() == player.Id()) {
        player.SetNumber(link, 1);
        return Envelope(player, {{"user_changed", 0}});
    }
    return SwitchTo(*owner);
}

}

void AddUserRoutes(Router& router) {
    router.Post("users", Register);
    router.Get("users", FindUser);
    router.Put("users/*", UpdateUser);
    router.Put("users/*/device", UpdateDevice);
    router.Post("googles/logins", GoogleLogin);
    router.Post("tokens", [](Call& call) { return Envelope(call.Caller()); });
    // "gold" is a balance that support has promised the player, and the sandbox promises none.
    router.Get("config", [](Call& call) { return Envelope(call.Caller(), {{"gold", 0}}); });
}

}
