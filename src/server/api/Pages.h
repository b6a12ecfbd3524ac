#pragma once

#include "server/http/Reply.h"
#include "server/http/Request.h"

#include <span>

namespace zavvo::server {

class Connection;

/// The web pages that the application links to. They keep to the simple HTML that its help view can show.
namespace Pages {

struct Page {
    const char* path;
    const char* title;
    const char* html;
};

std::span<const Page> All();
Reply Show(const Page& page);

/// Where a shared link leads: the game of the field "id", with a link that opens it in the application.
Reply SharedGame(Connection& db, const Request& request);

} // namespace Pages

} // namespace zavvo::server
