#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

namespace zavvo::server {

/// One SQLite connection. Values are bound to the parameters of a statement in order; an empty optional is NULL.
class Connection : public SQLite::Database {
public:
    using SQLite::Database::Database;

    /// Text that is bound where it lies, without a copy, for the large ones. It must outlast the statement.
    struct Unowned {
        const std::string& text;
    };

    template <class... Values> SQLite::Statement Query(const std::string& sql, const Values&... values) {
        SQLite::Statement statement(*this, sql);
        [[maybe_unused]] int index = 0;
        (Bind(statement, ++index, values), ...);
        return statement;
    }

    /// Returns the number of rows changed.
    template <class... Values> int Run(const std::string& sql, const Values&... values) {
        return Query(sql, values...).exec();
    }

    bool IsReadOnly() const { return sqlite3_db_readonly(getHandle(), "main") == 1; }

    /// The first column of the first row, if there is a row.
    template <class... Values> std::optional<std::string> Find(const std::string& sql, const Values&... values) {
        auto statement = Query(sql, values...);
        if (!statement.executeStep())
            return std::nullopt;
        return statement.getColumn(0).getString();
    }

private:
    static void Bind(SQLite::Statement& statement, int index, int64_t value) { statement.bind(index, value); }
    static void Bind(SQLite::Statement& statement, int index, std::string_view value) {
        statement.bind(index, std::string(value));
    }
    static void Bind(SQLite::Statement& statement, int index, Unowned value) {
        statement.bindNoCopy(index, value.text);
    }
    template <class T> static void Bind(SQLite::Statement& statement, int index, const std::optional<T>& value) {
        if (value)
            Bind(statement, index, *value);
    }
};

} // namespace zavvo::server
