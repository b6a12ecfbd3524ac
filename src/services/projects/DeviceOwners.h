#pragma once

#include "platform/files/StoredRecord.h"

#include <string>

/// The accounts whose projects this device keeps copies of, each as it was when last signed in here.
namespace zavvo::DeviceOwners {

struct Owner {
    /// The server, as `ApiConsts::ServerIdentity` names it.
    std::string server;
    /// What the server calls its database: a new one has another name. Empty from a server that does not say.
    std::string database;
    std::string handle;
    std::string email;

    bool operator==(const Owner&) const = default;
};

/// Notes that `href` is signed in as `owner`, and hands it the copies of the account that it replaces, if any.
///
/// A database that has taken the place of another at the same address, because the old one was damaged, deleted or
/// moved away, knows nothing of the accounts before it, and their copies would never show again. Those of an account
/// with the same handle and e-mail address pass to `href` as projects made here, which the next sync uploads; the
/// copies of any other account, of an account deleted while its database stays, and of another server, which may
/// still have them, stay where they are. Returns how many passed. Throws FileError.
std::size_t SignedIn(const std::string& href, const Owner& owner);

} // namespace zavvo::DeviceOwners

namespace zavvo {

template <> struct StoredRecordType<DeviceOwners::Owner> {
    static void Write(const DeviceOwners::Owner& owner, RecordWriter& writer) {
        writer.Write(owner.server, owner.database, owner.handle, owner.email);
    }
    static void Read(RecordReader& reader, DeviceOwners::Owner& owner) {
        reader.Read(owner.server, owner.database, owner.handle, owner.email);
    }
};

} // namespace zavvo
