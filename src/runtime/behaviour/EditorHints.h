#pragma once

#include "engine/values/Symbol.h"
#include "engine/values/Value.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zavvo {

struct ApiDataZavvoHeader;

/// What a property's editor needs beyond its kind and value, which the runtime never interprets. Each field is one
/// hint; left as it is, the hint is absent. A behaviour fills them where it declares the property, most often through
/// the builders of ZProperty (`Range`, `Step`, `Units`, `Percent`, `Hint`), or shares one table among many entries with
/// `SharedHints`.
struct EditorHints {
    // Numbers: sliders, fields and the chips that show them.
    std::optional<float> lowerBound;
    std::optional<float> upperBound;
    /// A slider moves in whole numbers only with a step of 1, which is also the step when none is given.
    std::optional<float> stepSize;
    /// Written after the number; an empty text is still units, which frees a slider of the percent scale.
    std::optional<std::string> units;
    /// The chip shows the number as a percentage.
    bool percent = false;
    /// The slider's highest value stands for "infinite".
    bool infinite = false;
    /// The name of the behaviour's function between the slider's position and the value.
    Symbol mathFunction;
    /// How much a dragged number field changes for each pixel: the field's own, and those of a vector's two fields.
    std::optional<float> updateRate;
    std::optional<float> updateRateX;
    std::optional<float> updateRateY;
    /// The properties whose values a vector's two fields follow while the game plays.
    std::string followX;
    std::string followY;
    /// A vector's fields are named width and height.
    bool rectSize = false;

    // Lists.
    /// The texts to choose from.
    std::optional<TextList> listMembers;
    /// The scene's objects are offered, and with the flags below, who else.
    bool useSceneObjects = false;
    bool removeSelf = false;
    bool removeParent = false;
    bool allowObjectGroups = false;
    bool allowNone = false;
    /// Objects of every kind, not only scene objects.
    bool allowObjects = false;
    bool useCounters = false;
    /// Only objects with one of these behaviours, by class name, or by one of their behaviours' names.
    std::optional<TextList> filterOnBehaviors;
    std::optional<TextList> filterOnBehaviorsNames;
    /// In the event editor: only objects with a behaviour of this class.
    std::string filterOnBehavior;
    /// The projects that a game can lead to, in place of the list's texts.
    std::shared_ptr<const std::vector<std::shared_ptr<ApiDataZavvoHeader>>> projects;

    // Texts.
    /// The text may not be a category's name.
    bool excludeCategoryNames = false;
    /// The keys that a key field offers.
    std::string inputType;

    bool operator==(const EditorHints&) const = default;
};

/// One table for many entries or objects; keep it in a static.
inline std::shared_ptr<const EditorHints> SharedHints(EditorHints hints) {
    return std::make_shared<const EditorHints>(std::move(hints));
}

} // namespace zavvo
