#pragma once

#include <chrono>
#include <string>

namespace zavvo {

/// A stopwatch that logs what took a millisecond or more. Using it out of order is a `std::logic_error`.
class MiniProfiler {
public:
    static constexpr std::chrono::milliseconds FilterThreshold{1};

    explicit MiniProfiler(std::string label) : label(std::move(label)) {}

    static MiniProfiler Start(std::string label);
    void Start();
    void Done();

private:
    std::string label;
    std::chrono::steady_clock::time_point stopwatch;
    bool isProfiling = false;
};

} // namespace zavvo
