/*
 * Opens the SQLite file and runs each statement through Run, which prepares, binds, steps and
 * collects all rows as text. Number and Text are shortcuts over Run's first cell. Failures pass
 * through Check, which throws with the connection's latest error message. A Transaction sends
 * BEGIN when it is made and, unless COMMIT succeeded, rolls back when it is destroyed.
 */
#include "sandbox/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

namespace sandbox {
namespace {

// The write-ahead log keeps the file whole when the process is killed; play money is not worth waiting for the disk.
constexpr const char* schema = R"(
    PRAGMA busy_timeout = 2000;
    PRAGMA synchronous = OFF;
    PRAGMA journal_mode = WAL;
    CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY);
    CREATE TABLE IF NOT EXISTS credentials (player INTEGER, digest TEXT, PRIMARY KEY (player, digest));
    CREATE TABLE IF NOT EXISTS facts (player INTEGER, name TEXT, value, PRIMARY KEY (player, name));
    CREATE TABLE IF NOT EXISTS transactions (
        id INTEGER PRIMARY KEY, player INTEGER, type TEXT, amount INTEGER, offer TEXT, handed_out INTEGER DEFAULT 0);
    CREATE TABLE IF NOT EXISTS payouts (player INTEGER, time INTEGER, type TEXT, value INTEGER, email TEXT);
)";

}

Database::Database(const std::filesystem::path& folder) : handle(nullptr, sqlite3_close) {
    std::filesystem::create_directories(folder);
    // It holds the players' credentials and payout e-mails. SQLite gives its journal the same mode.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    const std::filesystem::path file = folder / "sandbox.db";
    // Creating the file before SQLite does means it never exists with a wider mode. The mode given
    // to open applies only to a new file, so fchmod also narrows one that was already there.
    if (const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600); descriptor >= 0) {
        fchmod(descriptor, 0600);
        close(descriptor);
    }
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    // The handle takes ownership before the check, because SQLite can hand out a connection even
    // when opening fails. Check needs it for the message, and it is closed when the constructor
    // throws.
    handle.reset(opened);
    Check(result == SQLITE_OK && sqlite3_exec(opened, schema, nullptr, nullptr, nullptr) == SQLITE_OK);
}

std::vector<Database::Row> Database::Run(const char* sql, const Values& values) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(handle.get(), sql, -1, &statement, nullptr) == SQLITE_OK);
    // Finalizes the statement on each way out, including a throw from the check after stepping.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int position = 0;
    for (const auto& value : values) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            // SQLITE_STATIC makes SQLite read the caller's text without a copy, which holds
            // because `values` outlives the statement. Positions count from 1, hence the increment
            // before use.
            sqlite3_bind_text64(statement, ++position, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
        } else {
            sqlite3_bind_int64(statement, ++position, std::get<int64_t>(value));
        }
    }

    std::vector<Row> rows;
    int result = 0;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            // SQL NULL comes as a null pointer and is stored as an empty text, so callers cannot
            // tell the two apart.
            row.emplace_back(text ? text : "");
        }
    }
    Check(result == SQLITE_DONE);
    return rows;
}

int64_t Database::Number(const char* sql, const Values& values) {
    // An empty text parses as 0, which covers a missing row as well as NULL.
    return std::strtoll(Text(sql, values).c_str(), nullptr, 10);
}

std::string Database::Text(const char* sql, const Values& values) {
    const auto rows = Run(sql, values);
    return rows.empty() ? "" : rows.front().front();
}

void Database::Check(bool succeeded) const {
    if (!succeeded) throw std::runtime_error(std::string("sandbox.db: ") + sqlite3_errmsg(handle.get()));
}

Database::Transaction::Transaction(Database& database) : database(database) {
    // SQLite does not nest BEGIN, so a second Transaction on the same connection throws while one
    // is open.
    database.Run("BEGIN");
}

Database::Transaction::~Transaction() {
    sqlite3* handle = database.handle.get();
    // Autocommit is back on once the transaction has ended, and then nothing is left to undo. A
    // failed COMMIT can leave it open, so it is undone here. Run could throw, which a destructor
    // must not do.
    if (!sqlite3_get_autocommit(handle)) sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::Commit() {
    database.Run("COMMIT");
}

}
