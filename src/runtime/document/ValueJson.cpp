/*
 * Converts values and behaviours to JSON and back. A value is saved as an object with a type name
 * and a value: `ValueWriter` picks the name from the variant's alternative, and `SavedTypes` picks
 * the reader from the name, with `RawValueOf` for names it lacks. Writing a behaviour and writing
 * a value call each other, and `References` ends that after one level. A saved reference is only a
 * description; reading it looks up a live object or behaviour by name, so the targets must exist
 * by then.
 */
#include "engine/audio/AudioClip.h"
#include "engine/values/Numbers.h"
#include "engine/values/Strings.h"
#include "runtime/behaviour/KnownClasses.h"
#include "runtime/behaviour/ZSceneObject.h"
#include "runtime/document/Document.h"
#include "runtime/globals/VariableBehavior.h"
#include "runtime/globals/ZGlobalParametersManager.h"
#include "runtime/ports/ProjectPort.h"
#include "runtime/scene/BaseEnvironmentManager.h"

#include <fmt/format.h>

namespace zavvo {
namespace {

/// A behaviour that is written as another's reference leaves out its own references, which could lead back.
enum class References { Written, Omitted };

void WriteBehavior(JsonWriter& writer, const ZBehavior& behavior, References references);

/// Writes the two members of a value object.
struct ValueWriter {
    JsonWriter& writer;

    // Leaves the writer waiting after "value", so the caller must write exactly one value next.
    JsonWriter& Type(std::string_view name) const { return writer.Key("type").Text(name).Key("value"); }

    template <class Number>
    void Fields(std::string_view type, std::initializer_list<std::pair<std::string_view, Number>> fields) const {
        Type(type).BeginObject();
        for (const auto& [key, number] : fields)
            writer.Key(key).Number(number);
        writer.EndObject();
    }

    void operator()(std::monostate) const {}
    void operator()(bool truth) const { Type("System.Boolean").Bool(truth); }
    void operator()(int whole) const { Type("System.Int32").Number(whole); }
    void operator()(float number) const { Type("System.Single").Number(number); }
    void operator()(const std::string& text) const { Type("System.String").Text(text); }
    void operator()(const TextList& texts) const { Type("System.String[]").Tree(texts); }
    void operator()(KeyCode key) const { Type("Stagekit.KeyCode").Text(KeyName(key)); }
    void operator()(Vec2 v) const { Fields<float>("Stagekit.Vector2", {{"x", v.x}, {"y", v.y}}); }
    void operator()(Vec3 v) const { Fields<float>("Stagekit.Vector3", {{"x", v.x}, {"y", v.y}, {"z", v.z}}); }
    void operator()(Quaternion q) const {
        Fields<float>("Stagekit.Quaternion", {{"x", q.x}, {"y", q.y}, {"z", q.z}, {"w", q.w}});
    }
    void operator()(Color c) const {
        Fields<float>("Stagekit.Color", {{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}});
    }
    void operator()(Color32 c) const {
        Fields<int>("Stagekit.Color32", {{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}});
    }
    void operator()(Rect r) const {
        Fields<float>("Stagekit.Rect", {{"left", r.x}, {"top", r.y}, {"width", r.width}, {"height", r.height}});
    }

    // `HasSavedForm` has let through only objects and behaviours, so what is not a `ZObject` can
    // be dereferenced as a `ZBehavior`. The tag decides how a reference is found again: sliders
    // and counters have lookups of their own, and other behaviours are sought among the global
    // parameters.
    void operator()(const Handle<Object>& reference) const {
        if (const auto* object = Cast<ZObject>(reference)) {
            Type(Cast<ZSceneObject>(reference) ? "ZSceneObject" : "ZObject").Text(object->Name());
            return;
        }
        const ZBehavior& behavior = *Cast<ZBehavior>(reference);
        const Symbol className = behavior.BehaviorClassName();
        const bool hasOwnTag = className == KnownClasses::Slider || className == KnownClasses::Counter;
        WriteBehavior(Type(hasOwnTag ? className.View() : "ILinkableBehavior"), behavior, References::Omitted);
    }

    // Anything shared that is neither a clip, a header nor JSON is written as null.
    // "System.Object" has no row in `SavedTypes`, so `RawValueOf` rebuilds it from its shape.
    void operator()(const Value::Shared& shared) const {
        if (const auto* clip = shared.As<AudioClip>()) {
            Type("Stagekit.AudioClip").Text(clip->name);
        } else if (const auto* header = shared.As<ApiDataZavvoHeader>()) {
            Type("NubiBuilder.ApiDataZavvoHeader").BeginObject();
            writer.Key("name").Text(header->Name).Key("url").Text(header->Url).EndObject();
        } else {
            const auto* raw = shared.As<Json>();
            Type("System.Object").Tree(raw ? *raw : Json());
        }
    }
};

bool HasSavedForm(const Value& value, References references) {
    if (!value.Is<Handle<Object>>())
        return !value.IsNull();
    return value.AsObject<ZObject>() || (references == References::Written && value.AsObject<ZBehavior>());
}

// Of three sliders named "Speed", the first in `SliderObjects` gives false and the other two give
// true. A slider missing from the list gives false if no other there has its name.
bool IsLaterNamesake(const ZBehavior& behavior) {
    if (behavior.BehaviorClassName() != KnownClasses::Slider)
        return false;
    const auto& sliders = BaseEnvironmentManager::I().SliderObjects;
    const auto first = std::ranges::find_if(
        sliders, [&](const ZBehavior* slider) { return slider && slider->BehaviorName() == behavior.BehaviorName(); });
    return first != sliders.end() && *first != &behavior;
}

void WriteBehavior(JsonWriter& writer, const ZBehavior& behavior, References references) {
    writer.BeginObject();
    writer.Key("Behavior Class Name").Text(behavior.BehaviorClassName().View());
    writer.Key("Behavior Name").Text(behavior.BehaviorName().View());
    // Copies of a slider share its name. A reference without this means the first of them.
    if (references == References::Omitted && IsLaterNamesake(behavior))
        writer.Key("Object Name").Text(behavior.GetNode().Name());
    writer.Key("Version").Text(fmt::to_string(fmt::join(behavior.Version(), ".")));
    writer.Key("Behavior Properties").BeginArray();
    for (const ZProperty& property : behavior.Properties()) {
        if (!HasSavedForm(property.value, references))
            continue;
        writer.BeginObject().Key("Property Name").Text(property.propertyName.View());
        ToJSON(writer.Key("Property Info"), property.value);
        writer.EndObject();
    }
    writer.EndArray().EndObject();
}

/// Infinite for a number that no float can hold.
float ToFloat(double number) {
    // The bound lies halfway between the largest float, 0x1.fffffep127, and 2 to the power 128;
    // below it the cast rounds to a finite float. NaN fails the comparison and becomes infinite
    // too. The sign is lost, so -1e39 gives plus infinity, but `GetValueFromJSON` tests `IsFinite`
    // on what it has read and gives no value if that fails.
    return std::abs(number) < 0x1.ffffffp127 ? static_cast<float>(number) : INFINITY;
}

float FloatOf(const Json& object, std::string_view key) {
    return ToFloat(JsonNumber(object, key));
}

// Clamped before the cast, which would otherwise wrap: 300 gives 255, not 44, and -5 gives 0.
std::uint8_t ByteOf(const Json& object, std::string_view key) {
    return static_cast<std::uint8_t>(std::clamp(JsonInt(object, key), 0, 255));
}

// The shape of the JSON decides the type: 2 becomes an int, 2.0 a float. An empty array passes the
// test for strings and becomes an empty text list; an object or a mixed array is kept as shared
// JSON.
Value RawValueOf(const Json& raw) {
    if (raw.is_null())
        return {};
    if (raw.is_string())
        return raw.get<std::string>();
    if (raw.is_boolean())
        return raw.get<bool>();
    if (raw.is_number())
        return raw.is_number_float() ? Value(ToFloat(raw.get<double>())) : Value(TruncateToInt(raw.get<double>()));
    if (raw.is_array() && std::all_of(raw.begin(), raw.end(), [](const Json& item) { return item.is_string(); }))
        return raw.get<TextList>();
    return std::make_shared<Json>(raw);
}

// An unknown key name throws and ends the reading, unlike a value of the wrong shape, for which
// `GetValueFromJSON` just gives no value.
KeyCode KeyOf(const Json& name) {
    const std::optional<KeyCode> key = ParseKeyCode(name.get<std::string>());
    if (!key)
        throw DocumentError(fmt::format("There is no key named {:.40}", name.get<std::string>()));
    return *key;
}

Value ObjectNamed(const Json& name) {
    return BaseEnvironmentManager::I().GetObject(name.get<std::string>());
}

struct SavedType {
    std::string_view name;
    // Tested before `read` runs, so that `read` can convert the JSON without checking its type.
    bool (Json::*fits)() const noexcept;
    Value (*read)(const Json& value);
};

// "System.Single" needs its row even though JSON has plain numbers: the float 2 is saved as 2,
// which `RawValueOf` would read as an int. A fraction under "System.Int32" is truncated, 2.7 to 2.
constexpr SavedType SavedTypes[] = {
    {"System.Boolean", &Json::is_boolean, RawValueOf},
    {"System.Single", &Json::is_number, [](const Json& v) -> Value { return ToFloat(v.get<double>()); }},
    {"System.String", &Json::is_string, RawValueOf},
    {"System.Int32", &Json::is_number, [](const Json& v) -> Value { return TruncateToInt(v.get<double>()); }},
    {"Stagekit.Vector2", &Json::is_object,
     [](const Json& v) -> Value { return Vec2(FloatOf(v, "x"), FloatOf(v, "y")); }},
    {"Stagekit.Vector3", &Json::is_object,
     [](const Json& v) -> Value { return Vec3(FloatOf(v, "x"), FloatOf(v, "y"), FloatOf(v, "z")); }},
    {"Stagekit.Quaternion", &Json::is_object,
     [](const Json& v) -> Value {
         return Quaternion{FloatOf(v, "x"), FloatOf(v, "y"), FloatOf(v, "z"), FloatOf(v, "w")};
     }},
    {"Stagekit.Color", &Json::is_object,
     [](const Json& v) -> Value {
         return Color{FloatOf(v, "r"), FloatOf(v, "g"), FloatOf(v, "b"), FloatOf(v, "a")};
     }},
    {"Stagekit.Color32", &Json::is_object,
     [](const Json& v) -> Value {
         return Color32{ByteOf(v, "r"), ByteOf(v, "g"), ByteOf(v, "b"), ByteOf(v, "a")};
     }},
    {"Stagekit.Rect", &Json::is_object,
     [](const Json& v) -> Value {
         return Rect{FloatOf(v, "left"), FloatOf(v, "top"), FloatOf(v, "width"), FloatOf(v, "height")};
     }},
    {"Stagekit.KeyCode", &Json::is_string, [](const Json& v) -> Value { return KeyOf(v); }},
    {"Stagekit.AudioClip", &Json::is_string,
     [](const Json& v) -> Value { return ProjectPort::Get().GetSoundByName(v.get<std::string>()); }},
    {"ZSceneObject", &Json::is_string, ObjectNamed},
    {"ZObject", &Json::is_string, ObjectNamed},
    {"ZSliderBehavior", &Json::is_object, [](const Json& v) -> Value { return FindLinkedSliderBehavior(v); }},
    {"ZCounterBehavior", &Json::is_object, [](const Json& v) -> Value { return FindLinkedCounterBehavior(v); }},
    {"ILinkableBehavior", &Json::is_object, [](const Json& v) -> Value { return FindLinkedBehavior(v); }},
    {"NubiBuilder.ApiDataZavvoHeader", &Json::is_object,
     [](const Json& v) -> Value {
         return std::make_shared<ApiDataZavvoHeader>(JsonText(v, "name"), JsonText(v, "url"));
     }},
};

// Gives the first behaviour whose name matches and which passes the extra test, so the order of
// the list settles duplicates. Null entries are skipped.
template <class Behaviors, class Test>
ZBehavior* FindNamed(const Behaviors& behaviors, const Json& behaviorInfo, Test alsoMatches) {
    const std::string name = JsonText(behaviorInfo, "Behavior Name");
    for (ZBehavior* behavior : behaviors) {
        if (behavior && behavior->BehaviorName().View() == name && alsoMatches(*behavior))
            return behavior;
    }
    return nullptr;
}

template <class Behaviors> ZBehavior* FindNamed(const Behaviors& behaviors, const Json& behaviorInfo) {
    return FindNamed(behaviors, behaviorInfo, [](const ZBehavior&) { return true; });
}

} // namespace

void ToJSON(JsonWriter& writer, const Value& value) {
    if (!HasSavedForm(value, References::Written)) {
        writer.Null();
        return;
    }
    std::visit(ValueWriter{writer.BeginObject()}, value.Data());
    writer.EndObject();
}

void ToJSON(JsonWriter& writer, const ZBehavior& behavior) {
    WriteBehavior(writer, behavior, References::Written);
}

// No value means that the JSON does not fit its declared type or is not finite, as with
// "System.Boolean" and "yes"; a null value is a successful result. `SetPropertiesToJSON` treats
// the two differently: it leaves the property as it is in the first case and sets it in the
// second.
std::optional<Value> GetValueFromJSON(const Json& json) {
    const Json& saved = JsonMember(json, "value");
    const auto type = std::ranges::find(SavedTypes, JsonText(json, "type"), &SavedType::name);
    const bool known = type != std::end(SavedTypes);
    if (known && !(saved.*type->fits)())
        return std::nullopt;
    Value value = known ? type->read(saved) : RawValueOf(saved);
    if (!value.IsFinite())
        return std::nullopt;
    return value;
}

// `VersionUpgrade` comes before any property is set, and the saved version is stamped last. An
// empty `wanted` lets every name through, and an unreadable value leaves its property alone.
void SetPropertiesToJSON(ZBehavior& behavior, const Json& jsonProperties,
                         const ZBehavior::VersionNumbers& deserializedVersion,
                         const std::function<bool(std::string_view)>& wanted) {
    behavior.VersionUpgrade(deserializedVersion);
    for (const Json& entry : jsonProperties) {
        const std::string name = JsonText(entry, "Property Name");
        if (wanted && !wanted(name))
            continue;
        if (std::optional<Value> value = GetValueFromJSON(JsonMember(entry, "Property Info")))
            behavior.SetProperty(name, std::move(*value));
    }
    behavior.SetVersion(deserializedVersion);
}

// "1.2.0" gives 1, 2 and 0, the reverse of the join in `WriteBehavior`; "1.x" throws.
ZBehavior::VersionNumbers ParseVersion(std::string_view text) {
    ZBehavior::VersionNumbers numbers;
    for (const std::string_view piece : Split(text, '.')) {
        const std::optional<int> number = ParseInt(piece);
        if (!number)
            throw DocumentError(fmt::format("\"{:.40}\" is not a version", text));
        numbers.push_back(*number);
    }
    return numbers;
}

// The user's parameters are searched first, so one of them hides a system parameter with the same
// name.
ZBehavior* FindLinkedBehavior(const Json& behaviorInfo) {
    ZGlobalParametersManager& variables = ZGlobalParametersManager::I();
    ZBehavior* own = FindNamed(variables.GlobalUserParameters(), behaviorInfo);
    return own ? own : FindNamed(variables.GlobalSystemParameters(), behaviorInfo);
}

// Without an object name the first slider of that name is meant, which matches `WriteBehavior`: it
// adds the object name for later copies alone. With "Speed" on A and then on B, a reference to the
// second carries "B" and passes over A.
ZBehavior* FindLinkedSliderBehavior(const Json& behaviorInfo) {
    const std::string objectName = JsonText(behaviorInfo, "Object Name");
    return FindNamed(BaseEnvironmentManager::I().SliderObjects, behaviorInfo, [&](const ZBehavior& slider) {
        return objectName.empty() || slider.GetNode().Name() == objectName;
    });
}

// Here the object name is one of the saved properties, not a member of the reference itself. It
// must match even when empty: a reference without it finds only a counter whose own "Object Name"
// reads as empty text.
ZBehavior* FindLinkedCounterBehavior(const Json& behaviorInfo) {
    std::string objectName;
    for (const Json& entry : JsonArray(behaviorInfo, "Behavior Properties")) {
        if (JsonText(entry, "Property Name") == "Object Name")
            objectName = JsonText(JsonMember(entry, "Property Info"), "value");
    }
    return FindNamed(BaseEnvironmentManager::I().CounterList, behaviorInfo,
                     [&](const ZBehavior& counter) { return counter.Get("Object Name").ToText() == objectName; });
}

} // namespace zavvo
