#pragma once

#include "Recipe.h"

namespace zavvo::Synth {

constexpr int SampleRate = 44100;

/// One channel, between -1 and 1.
using Samples = std::vector<float>;

/// How loud a finished sound is, in decibels below full scale. Whichever limit is met first holds.
struct Level {
    double loudness; ///< The mean square of the loudest tenth of a second.
    double peak;
};

/// A sound that plays once starts and ends in silence; what rings on past the end of a loop is heard at its start.
Samples Render(const Recipe& recipe, Level level);

} // namespace zavvo::Synth
