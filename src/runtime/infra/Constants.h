#pragma once

#include <string>

namespace zavvo::Constants {

constexpr int SceneDefaultLayer = 0;
constexpr int SceneUILayer = 8;
constexpr int EditorLayer = 9;
constexpr int SceneBGLayer = 13;

/// Names this installation; made on first use and kept in the settings.
std::string DeviceId();

} // namespace zavvo::Constants
