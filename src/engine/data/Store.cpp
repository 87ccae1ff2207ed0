/*
 * Keeps key-value settings in memory and mirrors them to one SQLite table. Opening reads the rows
 * into a map; after that the getters answer from the map alone, while the setters change it and
 * note the key as changed. A commit writes the noted keys in one transaction and forgets them only
 * once it has succeeded. The functions share one per-run state, so a file has to be opened before
 * a commit can save anything.
 */
#include "engine/data/Store.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include <map>
#include <set>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"

inline namespace engine {
namespace {

namespace fs = std::filesystem;
using Database = std::unique_ptr<sqlite3, decltype([](sqlite3* db) { sqlite3_close(db); })>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype([](sqlite3_stmt* s) { sqlite3_finalize(s); })>;

// A key in `changed` that has no entry in `values` stands for a deletion. Write looks the key up
// when it saves and picks its statement from that.
struct StoreState {
    Database database;
    std::map<std::string, Json, std::less<>> values;
    std::set<std::string> changed;
    bool failing = false;
};
PerRun<StoreState> store;

const Json& Value(std::string_view key) {
    static const Json missing;
    const auto found = store->values.find(key);
    return found == store->values.end() ? missing : found->second;
}

void Put(std::string_view key, Json value) {
    // Setting 5 over 5 notes nothing, so a frame that repeats its settings costs no disk write.
    if (Value(key) == value) return;
    store->values.insert_or_assign(std::string(key), std::move(value));
    store->changed.emplace(key);
}

bool Run(const char* sql) {
    return sqlite3_exec(store->database.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

Statement Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    // A failed prepare leaves the statement null, and stepping a null statement returns
    // SQLITE_MISUSE, so Load and Write both see the failure in their step result.
    sqlite3_prepare_v2(store->database.get(), sql, -1, &statement, nullptr);
    return Statement(statement);
}

std::string TextAt(const Statement& row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
    // The byte count is asked for after the text, as fetching the text may convert the value. It
    // also keeps text that holds a zero byte whole.
    return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : std::string();
}

bool Load(const fs::path& file) {
    // The file holds the player's credential. SQLite gives its journal the same mode.
    const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0) throw std::runtime_error(fmt::format("cannot write the save file {}", file.string()));
    close(descriptor);

    sqlite3* opened = nullptr;
    sqlite3_open(file.c_str(), &opened);
    store->database.reset(opened);
    store->values.clear();
    // A write-ahead log keeps commits whole without making a frame wait for the disk.
    if (!Run("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
             "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value)"))
        return false;

    const Statement rows = Prepare("SELECT key, value FROM store");
    int result = 0;
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const bool isNumber = sqlite3_column_type(rows.get(), 1) == SQLITE_INTEGER;
        store->values[TextAt(rows, 0)] = isNumber ? Json(sqlite3_column_int64(rows.get(), 1)) : Json(TextAt(rows, 1));
    }
    // Another code means that the table was read only in part; the next Load clears those rows.
    return result == SQLITE_DONE;
}

void SetAside(const fs::path& file) {
    store->database.reset();
    std::string aside;
    // With damaged-1 already there the name becomes damaged-2, so an earlier damaged save is not
    // overwritten.
    for (int n = 1; aside.empty() || fs::exists(aside); ++n) aside = fmt::format("{}.damaged-{}", file.string(), n);
    fs::rename(file, aside);
    std::error_code absent;
    // A log left under the old name would meet the new, empty database. Either file may be absent,
    // so errors are ignored here.
    for (const char* suffix : {"-wal", "-shm"}) fs::rename(file.string() + suffix, aside + suffix, absent);
    Log::Error(fmt::format("The save could not be read and was set aside as {}", aside));
}

bool Write(const std::string& key) {
    const Json& value = Value(key);
    const std::string text = value.AsString();
    const Statement statement =
        Prepare(value.Exists() ? "INSERT OR REPLACE INTO store VALUES (?, ?)" : "DELETE FROM store WHERE key = ?");
    // SQLITE_STATIC binds without copying, so `key` and `text` must live until the step below.
    sqlite3_bind_text64(statement.get(), 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (value.IsNumber()) sqlite3_bind_int64(statement.get(), 2, value.AsInt64());
    if (value.IsString()) sqlite3_bind_text64(statement.get(), 2, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    return sqlite3_step(statement.get()) == SQLITE_DONE;
}

}

int Store::GetInt(std::string_view key, int fallback) {
    return Value(key).IsNumber() ? Value(key).AsInt() : fallback;
}

bool Store::GetBool(std::string_view key, bool fallback) {
    return GetInt(key, fallback) != 0;
}

std::string Store::GetString(std::string_view key, std::string_view fallback) {
    return Value(key).IsString() ? Value(key).AsString() : std::string(fallback);
}

Json Store::GetJson(std::string_view key) {
    return Json::Parse(GetString(key));
}

void Store::SetInt(std::string_view key, int value) {
    Put(key, value);
}

void Store::SetBool(std::string_view key, bool value) {
    SetInt(key, value);
}

void Store::SetString(std::string_view key, std::string value) {
    Put(key, std::move(value));
}

void Store::SetJson(std::string_view key, const Json& value) {
    SetString(key, value.Print());
}

bool Store::HasKey(std::string_view key) {
    return Value(key).Exists();
}

void Store::DeleteKey(std::string_view key) {
    if (store->values.erase(std::string(key)) > 0) store->changed.emplace(key);
}

void Store::DeleteAll() {
    // The keys are noted first, because clearing the map takes them away.
    for (const auto& entry : store->values) store->changed.insert(entry.first);
    store->values.clear();
}

Json Store::All() {
    Json all = Json::Object();
    for (const auto& [key, value] : store->values) all.Set(key, value);
    return all;
}

void Store::Open(const fs::path& file) {
    if (Load(file)) return;
    // A full disk or a locked file is no reason to give up a good save.
    const int error = sqlite3_errcode(store->database.get());
    if (error == SQLITE_NOTADB || error == SQLITE_CORRUPT || error == SQLITE_ERROR || error == SQLITE_OK) {
        SetAside(file);
        if (Load(file)) return;
    }
    throw std::runtime_error(
        fmt::format("cannot use the save file {}: {}", file.string(), sqlite3_errmsg(store->database.get())));
}

void Store::Commit() {
    // Raised before the test for changes, because a handler may set keys that belong in this
    // commit.
    OnCommitting.Raise();
    if (store->changed.empty() || !store->database) return;
    const bool saved = Run("BEGIN") && std::ranges::all_of(store->changed, Write) && Run("COMMIT");
    if (saved) {
        store->changed.clear();
    } else {
        // The changes stay noted, and the next frame tries again.
        if (!store->failing) Log::Error(fmt::format("Cannot save: {}", sqlite3_errmsg(store->database.get())));
        // The message has been read by now, as this call replaces it. Without the rollback, a
        // transaction left open would make the next BEGIN fail.
        Run("ROLLBACK");
    }
    store->failing = !saved;
}

}
