#include "engine/values/Symbol.h"

#include <mutex>
#include <ostream>
#include <unordered_set>

namespace zavvo {
namespace {

struct TextHash : std::hash<std::string_view> {
    using is_transparent = void;
};

} // namespace

const char* Symbol::Intern(std::string_view name) {
    static std::mutex mutex;
    static std::unordered_set<std::string, TextHash, std::equal_to<>> texts;

    const std::lock_guard lock(mutex);
    const auto known = texts.find(name);
    return (known != texts.end() ? known : texts.emplace(name).first)->c_str();
}

std::ostream& operator<<(std::ostream& stream, Symbol symbol) {
    return stream << symbol.View();
}

} // namespace zavvo
