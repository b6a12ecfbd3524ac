/*
 * Turns one raw score entry into the texts that a row of the top scores displays.
 */
#include "ui/player/LeaderboardItem.h"

#include "engine/values/Numbers.h"
#include "platform/QtText.h"

namespace zavvo {
namespace {

/// Whole hours are left out.
std::string MinutesAndSeconds(float span) {
    // Infinite, NaN and negative spans count as zero. For 3725.8, fmod leaves 125.8, which is cut
    // to 125 and printed as 02:05.
    const int seconds = std::isfinite(span) && span > 0 ? static_cast<int>(std::fmod(span, 3600.f)) : 0;
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

} // namespace

LeaderboardItem LeaderboardItem::Init(int place, std::string_view userName, float score, ScoreType type) {
    return {.place = place,
            .placeText = place > 0 ? QString("%1.").arg(place) : QString(),
            .userText = ToQt(userName),
            .scoreText = ToQt(type == ScoreType::Time ? MinutesAndSeconds(score) : FormatFloat(score))};
}

} // namespace zavvo
