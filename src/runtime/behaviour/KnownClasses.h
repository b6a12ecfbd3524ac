#pragma once

#include "engine/values/Symbol.h"

/// The behaviour classes, made in the layers above, whose names the runtime and the services must know themselves:
/// the picture, GIF and sound that a library entry becomes, the controls that documents tag with their class, the
/// timer that leaderboards count in time, and the board, whose methods are looked up by name. Each class's
/// declaration takes its name from here, so that the name is written once.
namespace zavvo::KnownClasses {

inline constexpr Symbol Sprite = "ZSpriteBehavior";
inline constexpr Symbol Gif = "ZGifBehavior";
inline constexpr Symbol Sound = "ZSoundBehavior";
inline constexpr Symbol Slider = "ZSliderBehavior";
inline constexpr Symbol Counter = "ZCounterBehavior";
inline constexpr Symbol TimerLabel = "ZTimerLabelBehavior";
inline constexpr Symbol Board = "ZArduinoBehavior";

} // namespace zavvo::KnownClasses
