/*
 * Keeps a player as an id plus rows in the database, so each getter reads the current value and
 * each setter writes at once. Numbers and texts share the facts table, keyed by player and name.
 * Register and the Find functions produce players, and the credentials and transactions have
 * tables of their own.
 */
#include "sandbox/Player.h"

#include <fmt/format.h>
#include <openssl/sha.h>

namespace sandbox {

Player Player::Register(Database& database, const std::string& password, int startCoins) {
    // The row comes first because the password's digest contains the new id.
    Player player(database, static_cast<int>(database.Number("INSERT INTO players DEFAULT VALUES RETURNING id")));
    player.AddPassword(password);
    player.Add("coins", startCoins);
    player.Add("miners", 1);
    return player;
}

std::optional<Player> Player::Find(Database& database, int64_t id) {
    if (database.Run("SELECT id FROM players WHERE id = ?", {id}).empty()) return std::nullopt;
    return Player(database, static_cast<int>(id));
}

std::optional<Player> Player::FindByNumber(Database& database, const std::string& name, int64_t least) {
    // With no match, min yields a single NULL, which reads as 0, and Find then returns none.
    return Find(database,
                database.Number("SELECT min(player) FROM facts WHERE name = ? AND value >= ?", {name, least}));
}

void Player::AddPassword(const std::string& password) {
    // A player may have several passwords; adding the same one again changes nothing.
    database->Run("INSERT OR IGNORE INTO credentials VALUES (?, ?)", {id, Digest(password)});
}

void Player::ForgetPasswords() {
    database->Run("DELETE FROM credentials WHERE player = ?", {id});
}

bool Player::HasPassword(const std::string& password) const {
    return database->Number("SELECT 1 FROM credentials WHERE player = ? AND digest = ?", {id, Digest(password)}) != 0;
}

// Passwords are long and made by a machine, so a quick digest is enough.
std::string Player::Digest(const std::string& password) const {
    // The id acts as a salt, so two players with the same password get different digests. It also
    // means that a digest cannot be moved to another id.
    const std::string salted = fmt::format("{}:{}", id, password);
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    SHA256(reinterpret_cast<const unsigned char*>(salted.data()), salted.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

int64_t Player::Number(const std::string& name) const {
    return std::strtoll(Text(name).c_str(), nullptr, 10);
}

std::string Player::Text(const std::string& name) const {
    return database->Text("SELECT value FROM facts WHERE player = ? AND name = ?", {id, name});
}

void Player::SetNumber(const std::string& name, int64_t value) {
    // Bound as an integer and stored in a column without a type, so it stays a number and
    // FindByNumber compares it as one.
    database->Run("REPLACE INTO facts VALUES (?, ?, ?)", {id, name, value});
}

void Player::SetText(const std::string& name, const std::string& value) {
    database->Run("REPLACE INTO facts VALUES (?, ?, ?)", {id, name, value});
}

void Player::Add(const std::string& name, int64_t amount) {
    // The sum is clamped to 0 and the largest int. Adding -50 to 30 leaves 0 and raises no error,
    // so callers must check beforehand that a player can pay. A missing fact counts as 0.
    SetNumber(name, std::clamp<int64_t>(Number(name) + amount, 0, std::numeric_limits<int>::max()));
}

// Checks and marks in one step: the first call for a name returns true, later ones false while the
// fact stays nonzero.
bool Player::FirstTime(const std::string& name) {
    if (Number(name) != 0) return false;
    SetNumber(name, 1);
    return true;
}

void Player::AddTransaction(const std::string& type, int amount, const std::string& offerId) {
    database->Run("INSERT INTO transactions (player, type, amount, offer) VALUES (?, ?, ?, ?)",
                  {id, type, amount, offerId});
    // The amount is signed, so a negative one is recorded as such and lowers the coins.
    Add("coins", amount);
}

Json Player::HandOutTransactions() {
    Json list = Json::array();
    for (const auto& row : database->Run(
             "SELECT id, amount, type, offer FROM transactions WHERE player = ? AND NOT handed_out ORDER BY id",
             {id})) {
        const int amount = std::stoi(row[1]);
        list.push_back({{"transactionId", "tx-" + row[0]}, {"amount", amount}, {"type", row[2]}, {"offerId", row[3]}});
    }
    // Marks the rows just listed, so a transaction with id 7 goes out once as "tx-7" and the next
    // call leaves it out. No new row may come between the two statements, or it would be marked
    // without being listed.
    database->Run("UPDATE transactions SET handed_out = 1 WHERE player = ?", {id});
    return list;
}

}
