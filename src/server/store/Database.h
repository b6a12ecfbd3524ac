#pragma once

#include "server/store/Connection.h"

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

#include <SQLiteCpp/Transaction.h>

namespace zavvo::server {

/// Everything the server keeps, in one SQLite file. Writers take turns; readers wait for no writer.
class Database {
public:
    /// Makes the file, its folder and its tables when they are missing.
    explicit Database(std::filesystem::path file);

    /// Returns `work(connection)`.
    template <class Work> auto Read(const Work& work) { return work(*BorrowReader()); }

    /// Runs `work(connection)` as one transaction, which is on the disk when this returns and undone if `work` throws.
    template <class Work> auto Write(const Work& work) {
        const std::lock_guard lock(writing);
        SQLite::Transaction transaction(*writer, SQLite::TransactionBehavior::IMMEDIATE);
        if constexpr (std::is_void_v<decltype(work(*writer))>) {
            work(*writer);
            transaction.commit();
        } else {
            auto result = work(*writer);
            transaction.commit();
            return result;
        }
    }

private:
    struct ReturnToPool {
        void operator()(Connection* reader) const;
        Database* database;
    };

    std::unique_ptr<Connection, ReturnToPool> BorrowReader();

    const std::filesystem::path file;
    std::mutex writing;
    std::unique_ptr<Connection> writer;

    std::mutex pool;
    std::condition_variable readerReturned;
    std::vector<std::unique_ptr<Connection>> readers;
    std::vector<Connection*> idleReaders;
};

} // namespace zavvo::server
