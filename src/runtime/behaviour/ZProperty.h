#pragma once

#include "engine/values/Symbol.h"
#include "engine/values/Value.h"
#include "runtime/behaviour/EditorHints.h"
#include "runtime/behaviour/NamedTable.h"

#include <memory>
#include <utility>
#include <vector>

namespace zavvo {

class ZBehavior;

/// A property's value with what its editor needs, or the description of a condition or action and its parameter.
/// It is declared in one expression, starting from a function of Descriptors.h:
///
///     Slider("lbl_dsp_swing", 15.f).Range(0, 90).Units("degrees")
///
/// A record starts a line of memory, so that finding a property and reading its value touch only that line. At 128
/// bytes it takes no more room so.
class alignas(64) ZProperty {
public:
    enum class ZPropertyGUI {
        Text,
        Bool,
        Vector3,
        Sprite,
        Slider,
        List,
        Color,
        Sound,
        Input,
        Number,
        Tab,
        Angle,
        ToggleParticlesColor,
        Rect,
        TwoSliders,
        TwoAngles,
        LargeSlider,
        /// On a condition or action: it takes no parameter.
        None,
    };
    enum class BorderType { Dotted, Solid };

    /// An empty category becomes the behaviour's current one at registration.
    ZProperty(ZPropertyGUI kind, Symbol category, Symbol displayName, Value value = {},
              std::shared_ptr<const EditorHints> hints = {});

    ZProperty&& Category(Symbol category) &&;
    /// Sets one hint: `.Hint(&EditorHints::allowNone, true)`.
    template <class Field, class Given> ZProperty&& Hint(Field EditorHints::*field, Given&& given) && {
        EditHints().*field = std::forward<Given>(given);
        return std::move(*this);
    }
    /// Uses one table for many entries, in place of any hints given so far.
    ZProperty&& With(std::shared_ptr<const EditorHints> shared) &&;
    ZProperty&& Range(float lowerBound, float upperBound) &&;
    ZProperty&& Step(float stepSize) &&;
    ZProperty&& Units(std::string units) &&;
    ZProperty&& Percent() &&;
    ZProperty&& Hidden() &&;
    ZProperty&& Dotted() &&;
    ZProperty&& NoAutoSave() &&;
    ZProperty&& SharedInClass() &&;

    ZPropertyGUI PropertyGUI() const { return propertyGUI; }
    Symbol CategoryName() const { return categoryName; }
    void ChangeCategoryName(Symbol category) { categoryName = category; }
    /// The hints for the editors; all absent when none were given.
    const EditorHints& Hints() const;
    /// This property's own copy of its hints, to change.
    EditorHints& EditHints();

    /// The icon resource of this condition's or action's chip, on `behavior`, whose class names the folder.
    std::string EventUiIcon(const ZBehavior& behavior) const;

    ZProperty Copy() const { return *this; }
    /// Whether the two say the same, owner aside: editor, value, category, label, flags and hints.
    bool SameDescription(const ZProperty& other) const;

    Symbol propertyName;
    Value value;
    ZPropertyGUI propertyGUI;
    bool showInInspector = true;
    /// A change may record an undo step.
    bool autoSaveOnChange = true;
    /// The copies of this behaviour on the members of an object class share the value.
    bool multipleBehaviorSharedProperty = false;
    BorderType border = BorderType::Solid;
    Symbol categoryName;
    /// The label's localization key.
    Symbol displayName;
    /// Shared with the other entries declared with the same table, until one is changed.
    std::shared_ptr<const EditorHints> hints;
    /// The owner of a property. Null on the description of a condition or action, which the behaviours of a class
    /// share: its owner is the behaviour that it was read from.
    ZBehavior* behavior = nullptr;
};

using ZPropertyGUI = ZProperty::ZPropertyGUI;
using ZPropertyTable = NamedTable<ZProperty, &ZProperty::propertyName>;

} // namespace zavvo
