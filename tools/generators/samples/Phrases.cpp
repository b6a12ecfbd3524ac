/*
 * Turns sentences written as text into event sentences of the open scene. AddSentence cuts the
 * text into phrases; for each one ReadPhrase resolves the subject, finds the named method on it
 * and converts the argument by that method's descriptor. Names are looked up in the scene as it
 * stands at that moment, so objects, classes and variables must be there before a sentence
 * mentions them. A phrase that cannot be read throws std::invalid_argument with its own text in
 * front.
 */
#include "generators/samples/Phrases.h"

#include "engine/audio/AudioClip.h"
#include "engine/values/Strings.h"
#include "runtime/behaviour/ZSceneObject.h"
#include "runtime/events/EventManager.h"
#include "runtime/globals/ZGlobalParametersManager.h"
#include "runtime/globals/ZSystemBehavior.h"
#include "runtime/ports/ProjectPort.h"
#include "runtime/ports/SavedLeaderboardPort.h"
#include "runtime/scene/BaseEnvironmentManager.h"

#include <stdexcept>

#include <fmt/format.h>

namespace zavvo {
namespace {

using EventType = EventBlockPhrase::EventType;

/// What a name in a phrase stands for: an object, one of its behaviours, or members of its class.
struct Subject {
    // For a class this is its first member, on which the methods are looked up.
    ZObject* object = nullptr;
    // Null unless the name meant one particular behaviour, which FindMethod then searches alone.
    ZBehavior* behavior = nullptr;
    // Empty unless the name began with "every " or "affected "; callers test it to tell a class
    // from an object.
    Symbol className;
    bool every = false;
};

// Class prefixes are tried first, then behaviours, then objects, so a behaviour hides an object of
// the same name. SetArgument takes nullopt to mean that the text is a literal.
std::optional<Subject> FindSubject(std::string_view name) {
    BaseEnvironmentManager& scene = BaseEnvironmentManager::I();
    if (const bool every = name.starts_with("every "); every || name.starts_with("affected ")) {
        const Symbol className = name.substr(name.find(' ') + 1);
        const auto* members = scene.Classes().GetObjectClass(className);
        // A class without members counts as unknown, because front() needs at least one.
        if (!members || members->empty())
            return std::nullopt;
        return Subject{.object = members->front(), .className = className, .every = every};
    }

    // A bare name is first tried on the global object; the branches below replace that result for
    // the reserved names and for "OBJECT/BEHAVIOUR".
    ZBehavior* behavior = ZGlobalParametersManager::I().GlobalObject()->GetBehaviorByName(name);
    if (name == "System") {
        behavior = scene.systemBehavior;
    } else if (name == "Leaderboard") {
        behavior = SavedLeaderboardPort::Get().LeaderboardBehavior();
    } else if (const std::size_t slash = name.find('/'); slash != name.npos) {
        // "Hero/Jump" looks for "Jump" on the object "Hero". If either is missing, the whole text
        // is still tried as an object's name below.
        const ZObject* owner = scene.GetObject(name.substr(0, slash));
        behavior = owner ? owner->GetBehaviorByName(name.substr(slash + 1)) : nullptr;
    }
    if (behavior)
        return Subject{.object = behavior->ThisObject(), .behavior = behavior};
    ZObject* object = scene.GetObject(name);
    return object ? std::optional(Subject{.object = object}) : std::nullopt;
}

/// The behaviour that offers the method, with the method's description.
std::pair<const ZBehavior&, const ZProperty&> FindMethod(const Subject& subject, EventType type, Symbol method) {
    // Without a particular behaviour, the object's behaviours are searched in order and the first
    // that has the method wins.
    for (ZBehavior* behavior : subject.behavior ? std::vector{subject.behavior} : subject.object->Behaviors()) {
        if (const auto* found = (type == EventType::Action ? behavior->Actions() : behavior->Conditions()).Find(method))
            return {*behavior, *found};
    }
    throw std::invalid_argument("nothing there offers " + method.Text());
}

void SetArgument(EventBlockPhrase& phrase, std::string_view text, const ZProperty& descriptor) {
    const std::optional<Subject> subject = FindSubject(text);
    if (!subject) {
        // Text that is no JSON becomes a JSON string, so 40 is read as a number and Jump as "Jump"
        // without needing quotes.
        const Json literal = ParseJson(text).value_or(Json(text));
        phrase.parameters = std::vector{ReadValue(literal, descriptor)};
    } else if (subject->className.Empty()) {
        // The behaviour is tested first, since a subject that has one also carries the object it
        // belongs to.
        phrase.parameters = std::vector{subject->behavior ? Value(subject->behavior) : Value(subject->object)};
    } else {
        // A class is passed by name instead of as a value, and exactly one of the two flags is
        // set.
        phrase.parameterGroupName = subject->className;
        phrase.parameterGroupEvent = subject->every;
        phrase.parameterAffectedGroup = !subject->every;
    }
}

/// From "SUBJECT.Method" or "SUBJECT.Method ARGUMENT".
std::shared_ptr<EventBlock> ReadPhrase(EventType type, std::string_view text) try {
    // AddSentence cuts right at the separators, so the spaces around them are still here.
    text = Trim(text);
    // The first dot ends the subject, so a subject's name cannot contain one, while an argument
    // such as 0.5 can.
    const std::size_t dot = text.find('.');
    const std::optional<Subject> subject = FindSubject(text.substr(0, dot));
    if (!subject || dot == text.npos)
        throw std::invalid_argument("its subject is unknown");
    const std::string_view call = text.substr(dot + 1);
    // Only the first space splits, so the argument may contain spaces. Without one, substr up to
    // npos takes the whole call as the method.
    const std::size_t space = call.find(' ');
    const auto [behavior, descriptor] = FindMethod(*subject, type, call.substr(0, space));

    auto phrase = std::make_shared<EventBlockPhrase>(type);
    phrase->behaviorName = behavior.BehaviorName();
    phrase->categoryName = descriptor.categoryName;
    phrase->methodName = descriptor.propertyName;
    // The object of a class is only a sample member, so the class name is stored in its place.
    if (subject->className.Empty()) {
        phrase->subscribedObject = subject->object;
    } else {
        phrase->groupName = subject->className;
        phrase->groupEvent = subject->every;
        phrase->affectedObjectEvent = !subject->every;
    }
    if (space != call.npos)
        SetArgument(*phrase, call.substr(space + 1), descriptor);
    // Comes after the argument is set, so that the finished phrase is judged.
    if (!phrase->IsValid())
        throw std::invalid_argument("it would never run");
    return phrase;
} catch (const std::exception& error) {
    // Catches library errors too, such as std::stoul's for a malformed colour, so that they also
    // name their phrase.
    throw std::invalid_argument(fmt::format("\"{}\": {}", text, error.what()));
}

// Gives a null Value for text that a list does not know or for a kind not handled here, and
// ReadValue turns that into an error.
Value ReadText(const std::string& text, const ZProperty& descriptor) {
    switch (descriptor.PropertyGUI()) {
    case ZPropertyGUI::Text: return text;
    // Drops the leading character and reads the rest as hexadecimal: "#FF8000" gives 0xFF8000.
    case ZPropertyGUI::Color: return Color::FromHex(std::stoul(text.substr(1), nullptr, 16));
    case ZPropertyGUI::Input: return ParseKeyCode(text).value();
    case ZPropertyGUI::Sound: return ProjectPort::Get().GetSoundByName(text);
    case ZPropertyGUI::List: {
        const auto& choices = descriptor.Hints().listMembers;
        // Besides its fixed choices, a list takes the name of anything that FindSubject can find.
        return (choices && std::ranges::count(*choices, text) > 0) || FindSubject(text) ? Value(text) : Value();
    }
    default: return {};
    }
}

} // namespace

// Booleans, numbers and arrays are converted by their JSON type alone; the descriptor decides only
// for text.
Value ReadValue(const Json& given, const ZProperty& descriptor) {
    if (given.is_boolean())
        return given.get<bool>();
    if (given.is_number())
        return given.get<float>();
    if (given.is_array())
        return Vec3(given.at(0).get<float>(), given.at(1).get<float>(), 0);
    Value value = ReadText(given, descriptor);
    if (value.IsNull())
        throw std::invalid_argument(fmt::format("{} takes no {}", descriptor.propertyName.View(), given.dump()));
    return value;
}

// Each operator is added after its right-hand condition: "A | B & C" is added as A, B, Or, C, And,
// so neither operator takes precedence.
void AddSentence(const std::string& name, std::string_view conditions, std::string_view actions) {
    using enum EventBlockLogicalOp::LogicalOperator;
    auto sentence = std::make_shared<EventSentence>();
    // The loop ends after the piece that has no separator behind it. Empty text is still read as
    // one phrase, which fails for want of a dot.
    for (std::size_t from = 0, end = 0; end != conditions.npos; from = end + 1) {
        end = conditions.find_first_of("&|", from);
        sentence->AddCondition(ReadPhrase(EventType::Condition, conditions.substr(from, end - from)));
        if (from > 0)
            sentence->AddCondition(std::make_shared<EventBlockLogicalOp>(conditions[from - 1] == '&' ? And : Or));
    }
    for (const std::string_view action : Split(actions, ';'))
        sentence->AddAction(ReadPhrase(EventType::Action, action));
    // Reached only when all phrases were read, so a bad one adds no partial sentence to the scene.
    EventManager::I().AddNewEventSentence(sentence);
    sentence->name = name;
}

} // namespace zavvo
