#pragma once

#include "engine/scene/Object.h"

#include <array>
#include <cstddef>
#include <typeinfo>

namespace zavvo {

/// `dynamic_cast` for the per-frame paths: it remembers the answer for each class that it meets. Main thread only.
template <class T> T* Cast(Object* object) {
    struct Answer {
        const std::type_info* type;
        std::ptrdiff_t offset;
        bool fits;
    };
    static std::array<Answer, 31> answers;

    if (!object)
        return nullptr;
    const std::type_info* type = &typeid(*object);
    Answer& answer = answers[reinterpret_cast<std::uintptr_t>(type) % answers.size()];
    auto* bytes = reinterpret_cast<std::byte*>(object);
    if (answer.type != type) {
        const auto* cast = reinterpret_cast<const std::byte*>(dynamic_cast<T*>(object));
        answer = {type, cast ? cast - bytes : 0, cast != nullptr};
    }
    return answer.fits ? reinterpret_cast<T*>(bytes + answer.offset) : nullptr;
}

} // namespace zavvo
