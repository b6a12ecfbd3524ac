#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/scene/Cast.h"
#include "engine/values/KeyCode.h"

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <variant>
#include <vector>

namespace zavvo {

/// A rotation as saved games may hold it. The engine itself turns about z only.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    bool operator==(const Quaternion&) const = default;
};

using TextList = std::vector<std::string>;

/// A dynamically typed value: of a property, an argument or a message.
///
/// Integer 7, float 7 and text "7" are different values, and any of them may arrive where a number is wanted. So the
/// `As...` readers answer only for their own kind, and the `To...` readers convert and never fail.
class Value {
public:
    /// A record (a sound, a project header) that values share and compare by identity.
    struct Shared {
        std::shared_ptr<const void> record;
        const std::type_info* type;

        template <class T> const T* As() const {
            return *type == typeid(T) ? static_cast<const T*>(record.get()) : nullptr;
        }
        bool operator==(const Shared& other) const { return record == other.record; }
    };

    using Variant = std::variant<std::monostate, bool, int, float, std::string, Vec2, Vec3, Quaternion, Color, Color32,
                                 Rect, KeyCode, TextList, Handle<Object>, Shared>;

    Value() = default;
    Value(std::nullptr_t) {}
    template <std::same_as<bool> Bool> Value(Bool value) : data(value) {}
    Value(int value) : data(value) {}
    Value(float value) : data(value) {}
    Value(double value) : data(static_cast<float>(value)) {}
    Value(std::string value) : data(std::move(value)) {}
    Value(std::string_view value) : data(std::string(value)) {}
    Value(const char* value) : data(std::string(value)) {}
    Value(Vec2 value) : data(value) {}
    Value(Vec3 value) : data(value) {}
    Value(Quaternion value) : data(value) {}
    Value(Color value) : data(value) {}
    Value(Color32 value) : data(value) {}
    Value(Rect value) : data(value) {}
    Value(KeyCode value) : data(value) {}
    Value(TextList value) : data(std::move(value)) {}
    /// A weak reference to a node or component; a null pointer gives the null value.
    Value(Object* object) {
        if (object)
            data = Handle<Object>(object);
    }
    template <class T> Value(const Handle<T>& handle) : Value(handle.Get()) {}
    template <class T> Value(std::shared_ptr<T> record) {
        if (record)
            data = Shared{std::move(record), &typeid(T)};
    }

    bool IsNull() const { return data.index() == 0; }
    template <class T> bool Is() const { return std::holds_alternative<T>(data); }

    /// The value when it is of exactly that kind, else null.
    template <class T> const T* As() const { return std::get_if<T>(&data); }
    template <class T> T* As() { return std::get_if<T>(&data); }

    /// The referenced node or component when it is alive and a `T` (a class or an interface), else null.
    template <class T = Object> T* AsObject() const {
        const auto* handle = As<Handle<Object>>();
        return handle ? Cast<T>(handle->Get()) : nullptr;
    }

    template <class T> std::shared_ptr<T> AsShared() const {
        const auto* shared = As<Shared>();
        if (!shared || *shared->type != typeid(T))
            return nullptr;
        return std::const_pointer_cast<T>(std::static_pointer_cast<const T>(shared->record));
    }

    /// A finite number: from a float, an integer, numeric text, or a truth value as 1 or 0.
    std::optional<float> TryFloat() const;
    /// A whole number: from an integer, a float without a fraction, or the text of an integer.
    std::optional<int> TryInt() const;

    float ToFloat(float fallback = 0) const {
        const float* number = As<float>();
        return number && std::isfinite(*number) ? *number : TryFloat().value_or(fallback);
    }
    /// Any number, rounded to the nearest integer.
    int ToInt(int fallback = 0) const;
    /// From a truth value, "True" or "False", or a number (true unless 0).
    bool ToBool(bool fallback = false) const;
    Vec3 ToVec3(Vec3 fallback = Vec3(0)) const;
    Color ToColor(Color fallback = Color::White()) const;
    /// The text form; empty for null and for references.
    std::string ToText() const;

    /// False when a number in the value is NaN or infinite.
    bool IsFinite() const;

    const Variant& Data() const { return data; }

    /// Values of different kinds are never equal. References compare by identity.
    bool operator==(const Value& other) const;

private:
    Variant data;
};

std::ostream& operator<<(std::ostream& stream, const Value& value);

} // namespace zavvo
