#include "engine/values/Value.h"

#include "engine/values/Numbers.h"

#include <ostream>

#include <fmt/format.h>

namespace zavvo {
namespace {

template <class... Cases> struct Overloaded : Cases... { using Cases::operator()...; };
// Spelled out for compilers that do not deduce an aggregate's arguments (clang before 17, which clang-tidy uses).
template <class... Cases> Overloaded(Cases...) -> Overloaded<Cases...>;

template <class... Floats> std::string FormatFloats(std::string_view format, Floats... values) {
    return fmt::format(fmt::runtime(format), FormatFloat(values)...);
}

template <class... Floats> bool AllFinite(Floats... values) {
    return (std::isfinite(values) && ...);
}

} // namespace

std::optional<float> Value::TryFloat() const {
    if (const auto* number = As<float>())
        return std::isfinite(*number) ? std::optional(*number) : std::nullopt;
    if (const auto* whole = As<int>())
        return static_cast<float>(*whole);
    if (const auto* text = As<std::string>())
        return ParseFloat(*text);
    if (const auto* truth = As<bool>())
        return *truth ? 1.f : 0.f;
    return std::nullopt;
}

std::optional<int> Value::TryInt() const {
    if (const auto* whole = As<int>())
        return *whole;
    if (const auto* text = As<std::string>())
        return ParseInt(*text);
    // From ten million up a float's text has an exponent, and so is not the text of an integer.
    if (const auto* number = As<float>(); number && std::abs(*number) < 1e7f && *number == std::trunc(*number))
        return static_cast<int>(*number);
    return std::nullopt;
}

int Value::ToInt(int fallback) const {
    if (const std::optional<int> whole = TryInt())
        return *whole;
    const std::optional<float> number = TryFloat();
    return number ? RoundToInt(*number) : fallback;
}

bool Value::ToBool(bool fallback) const {
    if (const auto* truth = As<bool>())
        return *truth;
    if (const auto* text = As<std::string>())
        return ParseBool(*text).value_or(fallback);
    const std::optional<float> number = TryFloat();
    return number ? *number != 0 : fallback;
}

Vec3 Value::ToVec3(Vec3 fallback) const {
    if (const auto* vector = As<Vec3>())
        return *vector;
    const auto* flat = As<Vec2>();
    return flat ? Vec3(*flat, 0) : fallback;
}

Color Value::ToColor(Color fallback) const {
    if (const auto* color = As<Color>())
        return *color;
    const auto* bytes = As<Color32>();
    return bytes ? Color::FromBytes(*bytes) : fallback;
}

std::string Value::ToText() const {
    const Overloaded format{
        [](bool truth) { return std::string(truth ? "True" : "False"); },
        [](int whole) { return std::to_string(whole); },
        [](float number) { return FormatFloat(number); },
        [](const std::string& text) { return text; },
        [](Vec2 v) { return FormatFloats("({}, {})", v.x, v.y); },
        [](Vec3 v) { return FormatFloats("({}, {}, {})", v.x, v.y, v.z); },
        [](Quaternion q) { return FormatFloats("({}, {}, {}, {})", q.x, q.y, q.z, q.w); },
        [](Color c) { return FormatFloats("RGBA({}, {}, {}, {})", c.r, c.g, c.b, c.a); },
        [](Color32 c) { return fmt::format("RGBA({}, {}, {}, {})", c.r, c.g, c.b, c.a); },
        [](Rect r) { return FormatFloats("(x:{}, y:{}, width:{}, height:{})", r.x, r.y, r.width, r.height); },
        [](KeyCode key) { return std::string(KeyName(key)); },
        [](const TextList& texts) { return fmt::to_string(fmt::join(texts, ", ")); },
        [](const auto&) { return std::string(); },
    };
    return std::visit(format, data);
}

bool Value::IsFinite() const {
    const Overloaded check{
        [](float number) { return AllFinite(number); },
        [](Vec2 v) { return AllFinite(v.x, v.y); },
        [](Vec3 v) { return AllFinite(v.x, v.y, v.z); },
        [](Quaternion q) { return AllFinite(q.x, q.y, q.z, q.w); },
        [](Color c) { return AllFinite(c.r, c.g, c.b, c.a); },
        [](Rect r) { return AllFinite(r.x, r.y, r.width, r.height); },
        [](const auto&) { return true; },
    };
    return std::visit(check, data);
}

bool Value::operator==(const Value& other) const {
    return data == other.data;
}

std::ostream& operator<<(std::ostream& stream, const Value& value) {
    constexpr std::string_view Kinds[] = {"null",    "bool",    "int",        "float",  "text",
                                          "vector2", "vector3", "quaternion", "color",  "color32",
                                          "rect",    "key",     "texts",      "object", "record"};
    static_assert(std::size(Kinds) == std::variant_size_v<Value::Variant>);
    return stream << Kinds[value.Data().index()] << ' ' << value.ToText();
}

} // namespace zavvo
