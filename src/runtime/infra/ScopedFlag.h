#pragma once

#include <utility>

namespace zavvo {

/// Sets a flag for as long as it lives, and then gives it back the value that it had.
class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : flag(flag), before(std::exchange(flag, true)) {}
    ~ScopedFlag() { flag = before; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& flag;
    bool before;
};

} // namespace zavvo
