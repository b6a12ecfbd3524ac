#pragma once

#include <exception>
#include <string_view>
#include <typeinfo>

namespace zavvo {

void LogFailure(std::string_view where, const std::exception& error);
void LogFailure(const std::type_info& where, const std::exception& error);

/// Runs a callback so that an exception ends only that callback, and is logged. `where` is a text or a `typeid`.
template <class Where, class Callback> void Guarded(const Where& where, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        LogFailure(where, error);
    }
}

} // namespace zavvo
