#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace zavvo {

/// A value over a particle's life: keys at even distances from birth to death, joined by straight lines.
template <class T> class Ramp {
public:
    /// `keys` must not be empty; a single one is a constant.
    Ramp(std::vector<T> keys) : keys(std::move(keys)) {
        if (this->keys.size() == 1)
            this->keys.push_back(First());
    }
    Ramp(std::initializer_list<T> keys) : Ramp(std::vector<T>(keys)) {}

    T& First() { return keys.front(); }
    const T& First() const { return keys.front(); }
    T& Last() { return keys.back(); }
    const T& Last() const { return keys.back(); }

    T Largest() const {
        return std::ranges::max(keys, {}, [](T key) { return std::abs(key); });
    }

    /// `life` is from 0 to 1.
    T At(float life) const {
        const int pieces = static_cast<int>(keys.size()) - 1;
        const float place = life * static_cast<float>(pieces);
        const int piece = std::min(static_cast<int>(place), pieces - 1);
        return keys[piece] + (keys[piece + 1] - keys[piece]) * (place - static_cast<float>(piece));
    }

private:
    std::vector<T> keys;
};

} // namespace zavvo
