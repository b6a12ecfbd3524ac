#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// A literal's constructor is consteval, so that nothing but a constant can become a symbol without being interned.
// Clang 14 and 16 get it wrong where a function-local static's initializer calls it among temporaries that have
// destructors, as `static const auto speeds = SliderHints(0, 7, 0.01f, "m/s", {.mathFunction = "SpeedMathFunc"});`
// does: every later call of the function destroys those temporaries again. With clang it is constexpr, and GCC's build
// keeps the rule.
#if defined(__clang__)
#define ZAVVO_SYMBOL_LITERAL constexpr
#else
#define ZAVVO_SYMBOL_LITERAL consteval
#endif

namespace zavvo {

/// An interned name of a property, method, behaviour or message. Comparing two is comparing two integers, and a literal
/// becomes one at compile time, so `name == "Opacity"` costs next to nothing. The empty symbol stands for no name.
class Symbol {
public:
    constexpr Symbol() = default;

    template <std::size_t N>
    ZAVVO_SYMBOL_LITERAL Symbol(const char (&literal)[N]) : id(Hash(std::string_view(literal, N - 1))), text(literal) {}

    /// Interns a text that is only known at run time. Keep the result: this looks the text up in a table.
    template <class Text>
    requires(std::convertible_to<const Text&, std::string_view> && !std::is_array_v<Text>) Symbol(const Text& name)
        : id(Hash(name)), text(Intern(name)) {}

    std::string_view View() const { return text; }
    std::string Text() const { return text; }
    constexpr bool Empty() const { return id == 0; }
    constexpr std::uint64_t Id() const { return id; }

    constexpr bool operator==(const Symbol& other) const { return id == other.id; }

private:
    /// FNV-1a, shifted so that the empty text gives 0.
    static constexpr std::uint64_t Hash(std::string_view name) {
        constexpr std::uint64_t Basis = 14695981039346656037ULL;
        std::uint64_t hash = Basis;
        for (const char c : name)
            hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
        return hash - Basis;
    }
    static const char* Intern(std::string_view name);

    std::uint64_t id = 0;
    const char* text = "";
};

std::ostream& operator<<(std::ostream& stream, Symbol symbol);

} // namespace zavvo

template <> struct std::hash<zavvo::Symbol> {
    std::size_t operator()(zavvo::Symbol symbol) const noexcept { return symbol.Id(); }
};
