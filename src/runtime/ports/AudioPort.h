#pragma once

#include "engine/math/Math.h"
#include "runtime/ports/Port.h"

#include <memory>

namespace zavvo {

struct AudioClip;

/// Plays the sounds that no behaviour keeps a source for.
class AudioPort : public Port<AudioPort> {
public:
    virtual void PlayClipAtPoint(std::shared_ptr<const AudioClip> /*clip*/, Vec3 /*position*/) {}
};

} // namespace zavvo
