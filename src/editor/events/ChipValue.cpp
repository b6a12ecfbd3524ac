/*
 * Translates between the flat fields of an event phrase and the single value that a chip holds.
 * ReadChip and WriteChip are counterparts that branch by chip type, and both use ClassFields to
 * handle a class named by the target or by the parameter with the same code. ReferenceObject finds
 * an object to stand for the target, whichever way the phrase names it.
 */
#include "editor/events/ChipValue.h"

#include "runtime/scene/BaseEnvironmentManager.h"

namespace zavvo {
namespace {

/// The fields of a phrase that name a class, which its target and its parameter each have.
struct ClassFields {
    // Pointers to members, so that one Read and one Write serve both sets of fields.
    Symbol EventBlockPhrase::*name;
    bool EventBlockPhrase::*whole;
    bool EventBlockPhrase::*affected;
    bool EventBlockPhrase::*selected;
    // The kind that `whole` stands for: Any for a target, Parameter for a parameter.
    ClassChoice::Kind wholeKind;

    // `whole` wins over `affected`, and with neither set the result is AffectedSelection;
    // `selected` itself is not consulted.
    ClassChoice Read(const EventBlockPhrase& phrase) const {
        const auto part = phrase.*affected ? ClassChoice::AffectedObject : ClassChoice::AffectedSelection;
        return {phrase.*name, phrase.*whole ? wholeKind : part};
    }

    // A null choice clears all four fields. Otherwise exactly one flag ends up true:
    // AffectedObject sets `affected` and clears the other two. The kind is checked before anything
    // is written, so a throw leaves the phrase as it was.
    void Write(EventBlockPhrase& phrase, const ClassChoice* choice) const {
        const auto is = [&](ClassChoice::Kind kind) { return choice && choice->groupEventType == kind; };
        if (choice && !is(wholeKind) && !is(ClassChoice::AffectedObject) && !is(ClassChoice::AffectedSelection))
            throw std::invalid_argument("bad type");
        phrase.*name = choice ? choice->groupName : Symbol();
        phrase.*whole = is(wholeKind);
        phrase.*affected = is(ClassChoice::AffectedObject);
        phrase.*selected = is(ClassChoice::AffectedSelection);
    }
};

using Phrase = EventBlockPhrase;
constexpr ClassFields TargetClass{&Phrase::groupName, &Phrase::groupEvent, &Phrase::affectedObjectEvent,
                                  &Phrase::affectedSelectionEvent, ClassChoice::Any};
constexpr ClassFields ParameterClass{&Phrase::parameterGroupName, &Phrase::parameterGroupEvent,
                                     &Phrase::parameterAffectedGroup, &Phrase::parameterSelectionGroup,
                                     ClassChoice::Parameter};

} // namespace

// A class takes precedence over an object or a plain parameter.
ChipValue ReadChip(const EventBlockPhrase& phrase, BlockType chip) {
    switch (chip) {
    case BlockType::Object:
        return phrase.HasClassTarget() ? ChipValue(TargetClass.Read(phrase)) : Value(phrase.subscribedObject);
    case BlockType::Behavior: return phrase.categoryName.Empty() ? Value() : Value(phrase.categoryName.View());
    case BlockType::Method:
        return phrase.methodName.Empty() ? ChipValue() : MethodChoice{phrase.methodName, phrase.behaviorName};
    case BlockType::Parameter:
        return phrase.HasClassParameter() ? ChipValue(ParameterClass.Read(phrase)) : phrase.FirstParameter();
    }
    return {};
}

void WriteChip(EventBlockPhrase& phrase, BlockType chip, const ChipValue& value) {
    const auto* members = std::get_if<ClassChoice>(&value);
    switch (chip) {
    case BlockType::Object: {
        ZObject* object = members ? nullptr : std::get<Value>(value).AsObject<ZObject>();
        // A value that is neither a class, an object nor empty is ignored, and the former target
        // stays.
        if (!members && !object && !IsEmpty(value))
            return;
        // Both are written each time, so a class clears the object and an object clears the class;
        // an empty value clears both.
        TargetClass.Write(phrase, members);
        phrase.subscribedObject = object;
        break;
    }
    case BlockType::Behavior: phrase.categoryName = std::get<Value>(value).ToText(); break;
    case BlockType::Method: {
        // The two names are replaced together, so a method is never left paired with the behaviour
        // of an earlier choice.
        const MethodChoice method = IsEmpty(value) ? MethodChoice() : std::get<MethodChoice>(value);
        phrase.methodName = method.methodName;
        phrase.behaviorName = method.behaviorName;
        break;
    }
    case BlockType::Parameter:
        // Nothing of the former choice may stay: the rule would be deleted with an object or class that it once named.
        ParameterClass.Write(phrase, members);
        phrase.parameters.reset();
        if (!members && !IsEmpty(value))
            phrase.parameters = std::vector{std::get<Value>(value)};
        break;
    }
}

// Null both for an unknown class and for one without members.
ZObject* FirstOfClass(Symbol className) {
    const auto* members = BaseEnvironmentManager::I().Classes().GetObjectClass(className);
    return members && !members->empty() ? members->front().Get() : nullptr;
}

// For a class, the first member stands in for all of them; callers must expect null when there is
// none.
ZObject* ReferenceObject(const EventBlockPhrase& phrase) {
    return phrase.HasClassTarget() ? FirstOfClass(phrase.groupName) : phrase.subscribedObject.Get();
}

} // namespace zavvo
