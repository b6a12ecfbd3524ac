#pragma once

#include "server/http/Reply.h"
#include "server/http/Request.h"

namespace zavvo::server {

class Connection;
class Database;
struct ShippedContent;

/// The bucket of uploaded and shipped files. Uploads are kept in the database and shipped files are looked up in a
/// table, so nothing in a request ever becomes a path.
class Storage {
public:
    static constexpr std::string_view Root = "/zavvo/";

    Storage(Database& database, const ShippedContent& shipped);

    /// A signed permit to upload one file under a fresh key, for a signed-in user.
    Reply IssuePolicy(const Request& request) const;
    /// Also removes the uploads that nothing has named for a day.
    Reply Upload(const Request& request);
    Reply Download(const Request& request) const;

    /// The form in which a record keeps `url`: without the origin if it points into the bucket. An upload that nobody
    /// has named before becomes `user`'s, and stays. Refuses anything but a web address or the empty text.
    static std::string Adopt(Connection& db, const std::string& url, const std::string& user);

private:
    Database& database;
    const ShippedContent& shipped;
    std::string policyKey;
};

} // namespace zavvo::server
