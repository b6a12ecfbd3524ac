#pragma once

#include "server/http/Reply.h"
#include "server/http/Request.h"
#include "server/seed/ShippedContent.h"

namespace zavvo::server {

/// One page ("limit", "offset") of the stickers whose title and tags hold every word of "q"; of all, without a "q".
Reply FindStickers(const std::vector<Sticker>& stickers, const Request& request);

} // namespace zavvo::server
