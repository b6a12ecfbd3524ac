/*
 * Keeps one saved map from an account's href to its details, and compares each sign-in with it.
 * Entries that the new sign-in replaces have their projects moved by `DeviceProjects::HandOver`
 * and leave the map, which is then written back once.
 */
#include "services/projects/DeviceOwners.h"

#include "engine/scene/Guarded.h"
#include "runtime/infra/CacheProxy.h"
#include "services/projects/DeviceProjects.h"

#include <map>

namespace zavvo::DeviceOwners {
namespace {

constexpr const char* OwnersKey = "owners.txt";

using Owners = std::map<std::string, Owner>;

/// The same child, on a database that has replaced the one that the copies were saved in.
bool Replaces(const Owner& now, const Owner& before) {
    // A database without a name on either side proves nothing, so such a pair never matches.
    return !now.database.empty() && !before.database.empty() && now.database != before.database &&
           now.server == before.server && now.handle == before.handle && now.email == before.email;
}

} // namespace

std::size_t SignedIn(const std::string& href, const Owner& owner) {
    if (href.empty() || owner.handle.empty())
        return 0;
    // What cannot be read hands nothing over.
    Owners owners;
    if (CacheProxy::Exists(OwnersKey))
        Guarded(OwnersKey, [&] { owners = CacheProxy::Load<Owners>(OwnersKey); });

    const std::size_t known = owners.size();
    std::size_t handedOver = 0;
    for (auto earlier = owners.begin(); earlier != owners.end();) {
        if (earlier->first != href && Replaces(owner, earlier->second)) {
            // The map is saved only after this loop: should a hand-over throw, the stored map
            // still names the earlier account, and the next sign-in tries again.
            handedOver += DeviceProjects::HandOver(earlier->first, href);
            earlier = owners.erase(earlier);
        } else {
            ++earlier;
        }
    }
    // An equal size means that nothing was erased, so an unchanged account costs no write.
    if (const auto same = owners.find(href); owners.size() == known && same != owners.end() && same->second == owner)
        return 0;
    owners[href] = owner;
    CacheProxy::Save(owners, OwnersKey);
    return handedOver;
}

} // namespace zavvo::DeviceOwners
