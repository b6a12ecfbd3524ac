#pragma once

#include <filesystem>

/// Connects the services to one another and to the runtime's ports, for the life of the current engine. A program or
/// test calls one of these right after making its engine.
namespace zavvo::ContentServices {

/// Assets come from the server and the disk cache.
void Start();

/// Assets come at once from `assetFolder` (ID.png, .gif, .wav or .ogg), or else from the starter library.
void StartWithoutServer(const std::filesystem::path& assetFolder = {});

} // namespace zavvo::ContentServices
