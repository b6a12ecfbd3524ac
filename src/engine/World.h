#pragma once

namespace zavvo::World {

// Saved games depend on these numbers: changing any of them changes how every game plays.

/// Placed objects hang under a root of this scale, so their local positions are metres and their world positions
/// units, ten to the metre.
inline constexpr float UnitsPerMetre = 10;
/// What a sprite's texture shows of a metre, at its object's own scale.
inline constexpr float PixelsPerMetre = 300;

inline constexpr int FramesPerSecond = 30;
/// Seconds.
inline constexpr double FrameTime = 1.0 / FramesPerSecond;
/// A slower frame counts as this long, in seconds.
inline constexpr double LongestFrame = 1.0 / 3;
/// Seconds, in edit mode too.
inline constexpr float PhysicsStep = 0.02f;
/// `PhysicsStep` without the rounding of a float.
inline constexpr double ExactPhysicsStep = 0.02;
/// Units a second squared, downwards.
inline constexpr float Gravity = -98.1f;

} // namespace zavvo::World
