/*
 * Turns a text of timed input into callbacks filed by frame, and runs those of one frame on
 * request. The constructor splits each line into words and passes those after the frame and the
 * kind to ReadEvent, which picks a reader. A reader returns a closure over the parsed values, or
 * an empty function if the words do not fit. One bad line therefore throws during construction,
 * before any input is posted.
 */
#include "replay/InputScript.h"

#include "engine/input/Input.h"
#include "engine/values/Numbers.h"
#include "engine/values/Strings.h"
#include "platform/system/Device.h"

#include <span>
#include <stdexcept>

#include <fmt/format.h>

namespace zavvo {
namespace {

using Words = std::span<const std::string_view>;
using InputEvent = std::function<void()>;

// All or nothing: a missing word, an extra word or one bad number gives no result.
template <std::size_t Count> std::optional<std::array<float, Count>> ReadNumbers(Words words) {
    std::array<float, Count> numbers;
    if (words.size() != Count)
        return std::nullopt;
    for (std::size_t i = 0; i < Count; ++i) {
        const std::optional<float> number = ParseFloat(words[i]);
        if (!number)
            return std::nullopt;
        numbers[i] = *number;
    }
    return numbers;
}

InputEvent ReadKey(Words words) {
    // Reads words[0] before checking the size, so it relies on the constructor to pass at least
    // one word.
    const std::optional<KeyCode> key = ParseKeyCode(words[0]);
    if (!key || words.size() != 2 || (words[1] != "down" && words[1] != "up"))
        return {};
    return [key = *key, down = words[1] == "down"] { Input::PostKey(key, down); };
}

InputEvent ReadPointer(Words words) {
    const auto post = words[0] == "down"   ? Input::PostPointerDown
                      : words[0] == "move" ? Input::PostPointerMove
                      : words[0] == "up"   ? Input::PostPointerUp
                                           : nullptr;
    const auto at = ReadNumbers<2>(words.subspan(1));
    if (!post || !at)
        return {};
    return [post, pixel = Vec2((*at)[0], (*at)[1])] { post(pixel, 0); };
}

InputEvent ReadTilt(Words words) {
    const auto acceleration = ReadNumbers<3>(words);
    if (!acceleration)
        return {};
    // Sets a state rather than posting an event: the reading stays after this frame until a later
    // tilt or other code changes it.
    return [acceleration] {
        Device::Current().hasAccelerometer = true;
        Device::Current().acceleration = *acceleration;
    };
}

InputEvent ReadEvent(std::string_view kind, Words words) {
    if (kind == "key")
        return ReadKey(words);
    if (kind == "pointer")
        return ReadPointer(words);
    return kind == "tilt" ? ReadTilt(words) : nullptr;
}

} // namespace

InputScript::InputScript(std::string_view text) {
    int lineNumber = 0;
    for (const std::string_view line : Split(text, '\n')) {
        ++lineNumber;
        // Without a "#", find gives npos and substr keeps the whole line. The words below are
        // views into this string, so it must outlive them.
        const std::string spaced = ReplaceAll(Trim(line.substr(0, line.find('#'))), "\t", " ");
        std::vector<std::string_view> words = Split(spaced, ' ');
        std::erase(words, "");
        if (words.empty())
            continue;
        // A frame that is no number becomes 0 and is refused below together with real values under
        // 1.
        const int frame = ParseInt(words[0]).value_or(0);
        InputEvent event = words.size() > 2 ? ReadEvent(words[1], Words(words).subspan(2)) : nullptr;
        if (frame < 1 || !event)
            throw std::runtime_error(fmt::format("Line {} of the input cannot be read", lineNumber));
        // Equal keys keep their order of insertion, so events of the same frame run in the order
        // of their lines.
        events.emplace(frame, std::move(event));
    }
}

void InputScript::Post(int frame) const {
    for (auto [event, end] = events.equal_range(frame); event != end; ++event)
        event->second();
}

} // namespace zavvo
