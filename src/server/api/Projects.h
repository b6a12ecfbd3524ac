#pragma once

#include "server/http/Reply.h"
#include "server/http/Request.h"

namespace zavvo::server {

class Connection;

/// Saving and archiving games.
namespace Projects {

Reply Create(Connection& db, const Request& request);
/// Overwrites the project, archives it or notes that it was opened, depending on the fields sent.
Reply Change(Connection& db, const Request& request);

/// The href of the owner. Refuses a project that is archived or does not exist.
std::string Owner(Connection& db, const std::string& project);

} // namespace Projects

} // namespace zavvo::server
