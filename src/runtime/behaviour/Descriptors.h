#pragma once

#include "runtime/behaviour/ZProperty.h"

// The words that a behaviour's set-up is written in: one function for each common editor, taking the label's key and
// the default value. The default's kind is what a saved game holds, so 5, 5.f and "5" are not the same.
namespace zavvo {

inline ZProperty Editor(ZPropertyGUI kind, Symbol label, Value value = {}) {
    return {kind, {}, label, std::move(value)};
}

/// A condition or action without a parameter, or a property without an editor.
inline ZProperty Plain(Symbol label, Value value = {}) {
    return Editor(ZPropertyGUI::None, label, std::move(value));
}

inline ZProperty Toggle(Symbol label, Value value = {}) {
    return Editor(ZPropertyGUI::Bool, label, std::move(value));
}

inline ZProperty Slider(Symbol label, Value value = {}) {
    return Editor(ZPropertyGUI::Slider, label, std::move(value));
}

inline ZProperty NumberField(Symbol label, Value value = {}) {
    return Editor(ZPropertyGUI::Number, label, std::move(value));
}

inline ZProperty TextField(Symbol label, Value value = {}) {
    return Editor(ZPropertyGUI::Text, label, std::move(value));
}

inline ZProperty VectorField(Symbol label, Value value = {}) {
    return Editor(ZPropertyGUI::Vector3, label, std::move(value));
}

inline ZProperty ColorPicker(Symbol label, Value value = {}) {
    return Editor(ZPropertyGUI::Color, label, std::move(value));
}

inline ZProperty AngleDial(Symbol label, Value value = {}) {
    return Editor(ZPropertyGUI::Angle, label, std::move(value));
}

/// One of a list of texts.
inline ZProperty Choice(Symbol label, TextList members, Value value = {}) {
    return Editor(ZPropertyGUI::List, label, std::move(value)).Hint(&EditorHints::listMembers, std::move(members));
}

/// One of the scene's objects.
inline ZProperty ObjectChoice(Symbol label, Value value = {}) {
    return Editor(ZPropertyGUI::List, label, std::move(value)).Hint(&EditorHints::useSceneObjects, true);
}

/// One of the scene's objects, but not the behaviour's own.
inline ZProperty OtherObjectChoice(Symbol label, Value value = {}) {
    return ObjectChoice(label, std::move(value)).Hint(&EditorHints::removeSelf, true);
}

/// Another object, or a whole class of objects.
inline ZProperty ObjectOrClassChoice(Symbol label, Value value = {}) {
    return OtherObjectChoice(label, std::move(value)).Hint(&EditorHints::allowObjectGroups, true);
}

/// In place of a callable: the action stores its argument in this property. The parameter's type follows from the
/// editor: bool, float, Color, Vector3 or string.
struct Sets {
    explicit Sets(Symbol property) : property(property) {}
    Symbol property;
};

/// In place of a callable: the condition holds when its argument equals this property.
struct Equals {
    explicit Equals(Symbol property) : property(property) {}
    Symbol property;
};

} // namespace zavvo
