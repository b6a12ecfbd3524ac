/*
 * Builds, changes and compares the records that describe properties, conditions and actions. The
 * modifiers work on a temporary and hand back a reference to it, so a declaration can chain them
 * but must store the result within the same expression. Hints are shared and constant; changing
 * one goes through EditHints, which gives the record its own copy first.
 */
#include "runtime/behaviour/ZProperty.h"

#include "runtime/behaviour/ZBehavior.h"

#include <fmt/format.h>

namespace zavvo {
namespace {

std::string_view ChipName(const BehaviorDeclaration& declared, std::string_view method) {
    // Without a methodChip the name is cut at its last dot: "Move.Left" gives "Move". A name
    // without a dot stays whole, since npos as a length takes everything.
    return declared.methodChip ? declared.methodChip(method) : method.substr(0, method.rfind('.'));
}

} // namespace

ZProperty::ZProperty(ZPropertyGUI kind, Symbol category, Symbol displayName, Value value,
                     std::shared_ptr<const EditorHints> hints)
    : value(std::move(value)), propertyGUI(kind), categoryName(category), displayName(displayName),
      hints(std::move(hints)) {}

ZProperty&& ZProperty::Category(Symbol category) && {
    categoryName = category;
    return std::move(*this);
}

// Order matters in a chain: a Range before this is lost, while a Range after it changes a copy of
// the table.
ZProperty&& ZProperty::With(std::shared_ptr<const EditorHints> shared) && {
    hints = std::move(shared);
    return std::move(*this);
}

ZProperty&& ZProperty::Range(float lowerBound, float upperBound) && {
    return std::move(*this).Hint(&EditorHints::lowerBound, lowerBound).Hint(&EditorHints::upperBound, upperBound);
}

ZProperty&& ZProperty::Step(float stepSize) && {
    return std::move(*this).Hint(&EditorHints::stepSize, stepSize);
}

ZProperty&& ZProperty::Units(std::string units) && {
    return std::move(*this).Hint(&EditorHints::units, std::move(units));
}

ZProperty&& ZProperty::Percent() && {
    return std::move(*this).Hint(&EditorHints::percent, true);
}

ZProperty&& ZProperty::Hidden() && {
    showInInspector = false;
    return std::move(*this);
}

ZProperty&& ZProperty::Dotted() && {
    border = BorderType::Dotted;
    return std::move(*this);
}

ZProperty&& ZProperty::NoAutoSave() && {
    autoSaveOnChange = false;
    return std::move(*this);
}

ZProperty&& ZProperty::SharedInClass() && {
    multipleBehaviorSharedProperty = true;
    return std::move(*this);
}

const EditorHints& ZProperty::Hints() const {
    static const EditorHints Absent;
    return hints ? *hints : Absent;
}

// Copies on each call, even when nothing else shares the table, so use the returned reference only
// until the next call replaces it.
EditorHints& ZProperty::EditHints() {
    auto own = hints ? std::make_shared<EditorHints>(*hints) : std::make_shared<EditorHints>();
    EditorHints& editable = *own;
    hints = std::move(own);
    return editable;
}

std::string ZProperty::EventUiIcon(const ZBehavior& behavior) const {
    // These two share one icon across all classes, so the class's folder is not used.
    if (propertyName == "SetActive" || propertyName == "SetEffectActive")
        return "Textures Imported/Event Chips/SetActive";
    return fmt::format("Textures Imported/Event Chips/{0}/{1}", behavior.BehaviorClassName().View(),
                       ChipName(behavior.Declared(), propertyName.View()));
}

bool ZProperty::SameDescription(const ZProperty& other) const {
    // Equal pointers settle it cheaply; otherwise contents are compared, and absent hints equal a
    // table of defaults. It is called last, once all else agrees.
    const auto sameHints = [&] { return hints == other.hints || Hints() == other.Hints(); };
    return propertyName == other.propertyName && propertyGUI == other.propertyGUI && value == other.value &&
           showInInspector == other.showInInspector && autoSaveOnChange == other.autoSaveOnChange &&
           multipleBehaviorSharedProperty == other.multipleBehaviorSharedProperty && border == other.border &&
           categoryName == other.categoryName && displayName == other.displayName && sameHints();
}

} // namespace zavvo
