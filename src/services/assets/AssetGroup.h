#pragma once

#include <array>
#include <string_view>

namespace zavvo {

/// What kind of asset something is, what its key means, and which folder of the disk cache holds it.
enum class AssetGroup {
    ProjectPreview,    ///< The cover of someone else's project, by address. Never cached.
    UserIcon,          ///< A user's picture or banner, by address. Never cached.
    ImagePreview,      ///< The library's thumbnail of an image, by asset id.
    ImageFull,         ///< An image or background, by asset id.
    Gif,               ///< By asset id.
    Audio,             ///< By asset id.
    OwnProjectPreview, ///< The cover of one of the user's projects, by address; cached under the project's id.
    TempPreview,       ///< The cover of a project that exists only on this device, by file name.
    MaxNum,
};

namespace AssetGroupExtension {

/// The name of the group's folder.
constexpr std::string_view GetString(AssetGroup group) {
    constexpr std::array Names = {"project_preview", "user_icon",          "image_preview", "image_full", "gif",
                                  "audio",           "my_project_preview", "temp_preview"};
    const auto index = static_cast<std::size_t>(group);
    return index < Names.size() ? Names[index] : "undefined";
}

} // namespace AssetGroupExtension
} // namespace zavvo
