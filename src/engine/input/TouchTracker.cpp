/*
 * Queues pointer events as they come and folds them into one state per touch when Latch runs. An
 * event that can't be taken in yet stays queued and holds back the later ones of its id, so a
 * frame shows a touch's beginning or its lift, but not both.
 */
#include "engine/input/TouchTracker.h"

namespace zavvo {

using Phase = Touch::Phase;

void TouchTracker::Post(int id, Phase phase, std::optional<Vec2> position) {
    if (position && !IsFinite(*position))
        position.reset();
    posted.push_back({id, phase, position});
}

void TouchTracker::CancelAll() {
    // Post appends to the vector being walked, so the count is fixed beforehand and items are
    // reached by index. Queued presses need a cancel of their own, as they aren't among the
    // touches yet.
    for (std::size_t i = 0, count = posted.size(); i < count; ++i) {
        if (posted[i].phase == Phase::Began)
            Post(posted[i].id, Phase::Canceled, std::nullopt);
    }
    for (const Touch& touch : touches)
        Post(touch.id, Phase::Canceled, std::nullopt);
}

void TouchTracker::Latch() {
    std::erase_if(touches, [](const Touch& touch) { return touch.IsLifted(); });
    for (Touch& touch : touches) {
        touch.phase = Phase::Stationary;
        touch.delta = {0, 0};
    }
    std::vector<Posted> waiting;
    for (const Posted& event : posted) {
        // A press, a release and another press of one id, all queued together, are spread over
        // three frames this way.
        const bool isBehindAnother = std::ranges::find(waiting, event.id, &Posted::id) != waiting.end();
        if (isBehindAnother || !TakeIn(event))
            waiting.push_back(event);
    }
    posted = std::move(waiting);
}

bool TouchTracker::TakeIn(const Posted& event) {
    const auto touch = std::ranges::find(touches, event.id, &Touch::id);
    if (touch == touches.end()) {
        // The primary button cannot come up and go down again in one frame.
        if (event.phase == Phase::Began && !touches.empty() && std::ranges::all_of(touches, &Touch::IsLifted))
            return false;
        // Without a touch of this id, the event moves the pointer only while the screen is empty,
        // and anything but a press is then used up.
        const Vec2 position = event.position.value_or(pointerPosition);
        if (touches.empty())
            pointerPosition = position;
        if (event.phase == Phase::Began) {
            if (touches.empty())
                primary = event.id;
            touches.push_back({.id = event.id, .position = position});
        }
        return true;
    }
    if (touch->phase == Phase::Began || touch->IsLifted())
        return false;

    const Vec2 position = event.position.value_or(touch->position);
    if (position != touch->position)
        touch->phase = Phase::Moved;
    if (event.phase == Phase::Ended || event.phase == Phase::Canceled)
        touch->phase = event.phase;
    // Travel adds up within a frame, so moves of 3 and 4 pixels give 7, and a lift keeps it too.
    touch->delta += position - touch->position;
    touch->position = position;
    if (primary == event.id) {
        pointerPosition = position;
        if (touch->IsLifted())
            primary.reset();
    }
    return true;
}

} // namespace zavvo
