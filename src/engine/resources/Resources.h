#pragma once

#include "engine/World.h"
#include "engine/render/Sprite.h"

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

/// The files that ship with the application, by their path in the share folder without an extension
/// ("Placeholder/Placeholder"). A path that leads anywhere else names nothing. For the main thread only.
namespace zavvo::Resources {

/// Such as {".wav", ".ogg"}, in order of preference. With none, any will do.
using Extensions = std::initializer_list<std::string_view>;

/// A path that already has a fitting extension is found too.
std::optional<std::filesystem::path> Find(std::string_view path, Extensions extensions = {});
std::optional<std::string> LoadBytes(std::string_view path, Extensions extensions = {});
/// Without a byte order mark.
std::optional<std::string> LoadText(std::string_view path);

/// From a PNG, JPEG or SVG file; null when there is none. Loaded once, and shared by all who ask.
TexturePtr LoadTexture(std::string_view path);
/// That texture at `World::PixelsPerMetre`.
SpritePtr LoadSprite(std::string_view path);

/// The names, sorted and without extensions, of the files directly in a folder.
std::vector<std::string> List(std::string_view folder, Extensions extensions = {});

} // namespace zavvo::Resources
