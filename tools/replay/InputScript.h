#pragma once

#include <functional>
#include <map>
#include <string_view>

namespace zavvo {

/// What a player does, frame by frame. The first frame is 1, and "#" begins a comment.
///
///     FRAME key NAME down|up
///     FRAME pointer down|move|up X Y      pixels from the bottom left corner
///     FRAME tilt X Y Z
class InputScript {
public:
    InputScript() = default;
    /// Throws `std::runtime_error`, naming the line that it cannot read.
    explicit InputScript(std::string_view text);

    /// Posts the input that the given frame is to see.
    void Post(int frame) const;

private:
    std::multimap<int, std::function<void()>> events;
};

} // namespace zavvo
