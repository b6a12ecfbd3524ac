#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace zavvo::server {

struct Sticker {
    std::string id;
    std::string title;
    /// The title and the tags, in lower case.
    std::string keywords;
    std::string address;
    int width = 0;
    int height = 0;
};

/// What is served straight from the share folder.
struct ShippedContent {
    /// Paths by their address in the bucket, "/zavvo/KEY".
    std::unordered_map<std::string, std::string> files;
    std::vector<Sticker> stickers;
};

} // namespace zavvo::server
