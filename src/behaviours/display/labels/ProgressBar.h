#pragma once

#include "engine/widgets/ImageWidget.h"

namespace zavvo {

/// The two images of a bar, of which the fill covers the background from the left.
class ProgressBar final : public Component {
public:
    static constexpr const char* TemplatePath = "Objects/2d Scene/ProgressBar";
    /// Metres.
    static constexpr Vec2 Size{1, 0.1f};

    static void BuildTemplate(Node& root);

    /// A `maxValue` of 0 shows an empty bar.
    void RefreshUI(float value, float maxValue);
    /// `opacity` fades the bar as a whole.
    void SetColors(Color fill, Color background, float opacity);
    void SetSortingOrder(int order);

    Handle<ImageWidget> Fill;
    Handle<ImageWidget> Background;
};

} // namespace zavvo
