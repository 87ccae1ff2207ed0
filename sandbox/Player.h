#pragma once

#include <optional>

#include "sandbox/Database.h"
#include "sandbox/Json.h"

namespace sandbox {

// A handle on one account. Each feature keeps what it knows of the player as named numbers and texts.
class Player {
public:
    static Player Register(Database& database, const std::string& password, int startCoins);
    static std::optional<Player> Find(Database& database, int64_t id);
    // The oldest account whose number of that name is at least `least`.
    static std::optional<Player> FindByNumber(Database& database, const std::string& name, int64_t least);

    int Id() const { return id; }

    // An account has one password for each device that plays it. Only their digests are kept.
    void AddPassword(const std::string& password);
    bool HasPassword(const std::string& password) const;
    void ForgetPasswords();

    // 0 or empty until set.
    int64_t Number(const std::string& name) const;
    std::string Text(const std::string& name) const;
    void SetNumber(const std::string& name, int64_t value);
    void SetText(const std::string& name, const std::string& value);
    // The result stays between 0 and the largest number that the game can hold.
    void Add(const std::string& name, int64_t amount);
    // True the first time it is asked for this name.
    bool FirstTime(const std::string& name);

    int Coins() const { return static_cast<int>(Number("coins")); }
    int Gold() const { return static_cast<int>(Number("gold")); }

    // Books a finished offer: its coins join the balance at once, while the game has yet to hear of it.
    void AddTransaction(const std::string& type, int amount, const std::string& offerId = "");
    // The booked transactions in wire form, each handed out once.
    Json HandOutTransactions();

private:
    Player(Database& database, int id) : database(&database), id(id) {}

    std::string Digest(const std::string& password) const;

    Database* database;
    int id;
};

}
