#pragma once

#include "engine/values/Symbol.h"
#include "engine/values/Value.h"

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

// How a condition's or action's C++ parameter is named in the vocabulary and read from a dynamic argument. `Read`
// gives nothing for an argument that does not fit; the action is then skipped and the condition is false.
namespace zavvo {

struct AudioClip;
struct ApiDataZavvoHeader;
class ZBehavior;
class ZObject;
class ZSceneObject;

template <class T> struct Parameter;

template <> struct Parameter<float> {
    static constexpr Symbol Type = "float";
    static std::optional<float> Read(const Value& argument) {
        if (const float* number = argument.As<float>(); number && std::isfinite(*number))
            return *number;
        return argument.IsNull() ? 0.f : argument.TryFloat();
    }
};

template <> struct Parameter<int> {
    static constexpr Symbol Type = "int";
    static std::optional<int> Read(const Value& argument) {
        return Parameter<float>::Read(argument) ? std::optional(argument.ToInt()) : std::nullopt;
    }
};

template <> struct Parameter<bool> {
    static constexpr Symbol Type = "bool";
    static std::optional<bool> Read(const Value& argument) {
        const bool truth = argument.ToBool(false);
        return truth == argument.ToBool(true) ? std::optional(truth) : std::nullopt;
    }
};

template <> struct Parameter<std::string> {
    static constexpr Symbol Type = "string";
    static std::optional<std::string> Read(const Value& argument) {
        return argument.IsNull() ? std::nullopt : std::optional(argument.ToText());
    }
};

template <> struct Parameter<Vec3> {
    static constexpr Symbol Type = "Vector3";
    static std::optional<Vec3> Read(const Value& argument) {
        const Vec3 vector = argument.ToVec3(Vec3(NAN));
        return IsFinite(vector) ? std::optional(vector) : std::nullopt;
    }
};

template <> struct Parameter<Color> {
    static constexpr Symbol Type = "Color";
    static std::optional<Color> Read(const Value& argument) {
        const bool fits = (argument.Is<Color>() || argument.Is<Color32>()) && argument.IsFinite();
        return fits ? std::optional(argument.ToColor()) : std::nullopt;
    }
};

template <> struct Parameter<KeyCode> {
    static constexpr Symbol Type = "KeyCode";
    static std::optional<KeyCode> Read(const Value& argument) {
        const KeyCode* key = argument.As<KeyCode>();
        return key ? std::optional(*key) : std::nullopt;
    }
};

/// An object taken by pointer may be absent; one taken by reference must be there.
template <class T>
requires std::same_as<T, ZObject> || std::same_as<T, ZSceneObject>
struct Parameter<T*> {
    static constexpr Symbol Type = std::same_as<T, ZObject> ? Symbol("ZObject") : Symbol("ZSceneObject");
    static std::optional<T*> Read(const Value& argument) { return argument.AsObject<T>(); }
};

template <class T>
requires std::same_as<T, ZObject> || std::same_as<T, ZSceneObject>
struct Parameter<T> {
    static constexpr Symbol Type = Parameter<T*>::Type;
    static T* Read(const Value& argument) { return argument.AsObject<T>(); }
};

/// A sound or a project header, which may be absent.
template <class T> struct Parameter<std::shared_ptr<T>> {
    static constexpr Symbol Type =
        std::same_as<std::remove_const_t<T>, AudioClip> ? Symbol("AudioClip") : Symbol("ApiDataZavvoHeader");
    static std::optional<std::shared_ptr<T>> Read(const Value& argument) { return argument.AsShared<T>(); }
};

/// A condition or action in the one shape that the behaviour's table stores. An action's answer means nothing. The
/// table is shared by every behaviour of the class, so what is bound must not hold on to one of them.
struct BoundMethod {
    Symbol parameterType;
    std::function<bool(ZBehavior&, const Value&)> call;
};

namespace detail {

template <class Result, class... Argument, class Call> BoundMethod Bind(Call call) {
    static_assert(sizeof...(Argument) <= 1, "A condition or action takes at most one argument");
    const auto answer = [call](ZBehavior& behavior, auto&... argument) {
        if constexpr (std::is_void_v<Result>)
            return call(behavior, argument...), false;
        else
            return call(behavior, argument...);
    };
    if constexpr (sizeof...(Argument) == 0) {
        return {{}, [answer](ZBehavior& behavior, const Value&) { return answer(behavior); }};
    } else {
        using Taken = Parameter<std::remove_cvref_t<Argument>...>;
        return {Taken::Type, [answer](ZBehavior& behavior, const Value& argument) {
                    auto read = Taken::Read(argument);
                    return read && answer(behavior, *read);
                }};
    }
}

template <class Result, class Owner, class... Argument, class Member> BoundMethod BindMember(Member member) {
    return Bind<Result, Argument...>([member](ZBehavior& behavior, auto&... argument) {
        return (static_cast<Owner&>(behavior).*member)(argument...);
    });
}

template <class T>
concept BehaviorReference = std::is_lvalue_reference_v<T> && std::derived_from<std::remove_cvref_t<T>, ZBehavior>;

/// A lambda that takes its behaviour first, `[](ZWobbleBehavior& self, float degrees) { ... }`.
template <class Result, class Self, class... Argument, class Lambda>
requires BehaviorReference<Self> BoundMethod BindLambda(Lambda lambda, Result (Lambda::*)(Self, Argument...) const) {
    using Owner = std::remove_cvref_t<Self>;
    return Bind<Result, Argument...>([lambda](ZBehavior& behavior, auto&... argument) {
        return lambda(static_cast<Owner&>(behavior), argument...);
    });
}

template <class Result, class... Argument, class Lambda>
BoundMethod BindLambda(Lambda lambda, Result (Lambda::*)(Argument...) const) {
    // A capture could be the behaviour itself, which its class's other behaviours would then call.
    static_assert(std::is_empty_v<Lambda>, "Every behaviour of a class shares its conditions and actions: a lambda "
                                           "that captures takes the behaviour as its first parameter");
    return Bind<Result, Argument...>([lambda](ZBehavior&, auto&... argument) { return lambda(argument...); });
}

} // namespace detail

template <class Result, class Owner, class... Argument> BoundMethod BindMethod(Result (Owner::*member)(Argument...)) {
    return detail::BindMember<Result, Owner, Argument...>(member);
}

template <class Result, class Owner, class... Argument>
BoundMethod BindMethod(Result (Owner::*member)(Argument...) const) {
    return detail::BindMember<Result, Owner, Argument...>(member);
}

template <class Lambda>
requires std::is_class_v<Lambda> BoundMethod BindMethod(Lambda lambda) {
    return detail::BindLambda(std::move(lambda), &Lambda::operator());
}

} // namespace zavvo
