#pragma once

/// The application's scenes, by the names under which `Scenes` registers and loads them. `UserData` keeps the last feed
/// shown by its name.
namespace zavvo::SceneNames {

/// The first scene, whose index is 0: it loads the start-up.
inline constexpr const char* Start = "StartScene";
/// The user's own feed: own projects, likes and the server's tabs; offline, the projects on the device.
inline constexpr const char* Community = "CommunityScene";
/// The feed of the server's tabs alone.
inline constexpr const char* Discovery = "DiscoveryScene";
inline constexpr const char* Editor = "EditorScene";
inline constexpr const char* Player = "PlayerScene";

} // namespace zavvo::SceneNames
