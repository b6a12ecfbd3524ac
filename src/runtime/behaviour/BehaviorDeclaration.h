#pragma once

#include "engine/values/Symbol.h"

#include <array>
#include <string_view>

namespace zavvo {

/// Where the editor shows a behaviour's settings.
enum class BehaviorKind : unsigned char {
    /// In the object's list of behaviours.
    Own,
    /// What the object is and how it looks, which the appearance tab shows, or nothing does.
    Appearance,
    /// The physics tab.
    Physics,
    /// The sounds tab.
    Sound,
    /// The effects tab.
    Effect,
    /// The appearance tab of an interface element.
    Interface,
};

/// Where the library offers a class: on the shelf of its category, under its behaviour's name, with its own icon and an
/// id made from the name ("behavior-move-towards", or "effect-fire" for an effect). Only what differs is written.
struct LibraryShelf {
    /// The library's category, like "Movement"; empty for a class that the library does not offer.
    const char* category = "";
    const char* name = "";
    /// Like "Behaviors/b_hinge.png".
    const char* icon = "";
    /// Ids are kept in documents, so one that no longer follows the name stays as it was.
    const char* id = "";
};

/// What a behaviour class is, written once, in its header, and read by its registration, its set-up, the library, the
/// inspector and the event editor:
///
///     static constexpr BehaviorDeclaration Declaration{.className = "ZWobbleBehavior",
///                                                      .name = "Wobble",
///                                                      .version = {2, 0, 0},
///                                                      .attributes = AdditionalFunctionality,
///                                                      .icon = "Behaviors/b_wobble.png",
///                                                      .shelf = {.category = "Movement"}};
///
/// `Node::AddComponent` hands it to the behaviour; a class that has several names, as the particle presets do,
/// declares each in its constructor instead (`ZBehavior::Declare`).
struct BehaviorDeclaration {
    /// The name by which documents, the library and sentences know the class.
    Symbol className;
    /// The behaviour's name on its object, and the category of its entries, unless its set-up makes one up.
    Symbol name;
    /// Saved with the behaviour, so that a later version can read an older document (`ZBehavior::VersionUpgrade`).
    std::array<int, 3> version{};
    /// The `ZBehavior::BehaviorAttribute` flags.
    unsigned attributes = 0;
    BehaviorKind kind = BehaviorKind::Own;
    /// The picture of its category in the inspector and the event editor, like "Behaviors/b_drag.png", which
    /// `ZBehavior::Identify` gives the categories of its name and of its class name; empty for none.
    Symbol icon;
    /// The picture on an event chip of an object that has it, like "Behaviors/Camera", which stands for the object's
    /// own; empty for none.
    const char* chipIcon = "";
    /// The name of the picture on a condition's or action's chip, for a class whose entries share pictures, as a
    /// board's do, one for each family of pins; otherwise the entry's name, up to any dot.
    std::string_view (*methodChip)(std::string_view method) = nullptr;
    LibraryShelf shelf;
};

/// What a behaviour class that declares nothing is.
inline constexpr BehaviorDeclaration Undeclared{};

} // namespace zavvo
