#pragma once

#include <random>
#include <span>
#include <string>

namespace zavvo::Fuzz {

/// Makes a slightly broken copy of a valid input: flipped bits, extreme numbers, wrong kinds of JSON value, cut,
/// repeated or spliced pieces. Seeded, so a run can be repeated.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : random(seed) {}

    std::string Mutate(const std::string& input, std::span<const std::string> others, bool text);

private:
    void Once(std::string& bytes, std::span<const std::string> others, bool text);
    void ReplaceToken(std::string& bytes);
    std::size_t Below(std::size_t limit) { return limit == 0 ? 0 : random() % limit; }

    std::mt19937_64 random;
};

} // namespace zavvo::Fuzz
