#pragma once

#include "platform/media/Image.h"

class QImage;

namespace zavvo {

// Qt keeps the top row first; these two are where pictures are flipped.

Image FromQt(const QImage& image);
QImage ToQt(const Image& image);

} // namespace zavvo
