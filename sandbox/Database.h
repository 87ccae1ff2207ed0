#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace sandbox {

// The sandbox's SQLite file. Values reach a statement only as its "?" parameters. Errors throw std::runtime_error.
class Database {
public:
    using Values = std::vector<std::variant<int64_t, std::string>>;
    using Row = std::vector<std::string>;

    // Makes the folder, the file and the tables where they are missing.
    explicit Database(const std::filesystem::path& folder);

    std::vector<Row> Run(const char* sql, const Values& values = {});
    // The first column of the first row; 0 or empty when there is none.
    int64_t Number(const char* sql, const Values& values = {});
    std::string Text(const char* sql, const Values& values = {});

    // Undoes the changes made during its life unless it is committed.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        Transaction(const Transaction&) = delete;
        ~Transaction();
        void Commit();

    private:
        Database& database;
    };

private:
    void Check(bool succeeded) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle;
};

}
