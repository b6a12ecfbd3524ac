#pragma once

#include "server/http/Reply.h"
#include "server/http/Request.h"

namespace zavvo::server {

class Connection;

/// The library records of the pictures, GIFs and sounds that users upload.
namespace Assets {

Reply Create(Connection& db, const Request& request);
/// Edits the asset or, given "state" = "inactive", takes it out of the library.
Reply Change(Connection& db, const Request& request);

bool IsType(std::string_view assetType);

} // namespace Assets

} // namespace zavvo::server
