#pragma once

#include <cstdint>

namespace zavvo {

/// A seedable generator (PCG32) that gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) { Seed(seed); }

    /// The generator of a game's rules. What only decorates (particles) keeps one of its own.
    static Random& Game();

    void Seed(std::uint64_t seed) {
        state = seed + Increment;
        Next();
    }

    std::uint32_t Next() {
        const std::uint64_t old = state;
        state = old * 6364136223846793005ULL + Increment;
        const auto mixed = static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27);
        const auto turn = static_cast<std::uint32_t>(old >> 59);
        return (mixed >> turn) | (mixed << (-turn & 31));
    }

    /// In [0, 1).
    float Unit() { return static_cast<float>(Next() >> 8) * 0x1p-24f; }

    /// Between the two limits, in either order.
    float Range(float from, float to) {
        const double t = Unit();
        return static_cast<float>(from + (double(to) - from) * t);
    }

    /// A whole number between the two limits, in either order, both included.
    int Between(int from, int to);

private:
    static constexpr std::uint64_t Increment = 1442695040888963407ULL;
    std::uint64_t state = 0;
};

} // namespace zavvo
