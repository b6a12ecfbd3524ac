#pragma once

#include "behaviours/display/labels/ReadoutBehavior.h"

namespace zavvo {

class TextRenderer;

/// The base of the labels: a text on the object's own node, in a gradient of two colours, that the collider fits.
class TextBehavior : public ReadoutBehavior {
protected:
    /// An override passes on what it does not handle.
    void ShowProperty(Symbol name) override;
    /// Sets the text's box. By default that is the text's own size.
    virtual void FitBox();

    void AddTextColors(float opacityStep);
    void AddFont(const Value& initialSize);
    void AddLabelComponent();

    void ShowText(std::string text);
    void UpdateBounds();

    Handle<TextRenderer> textRenderer;

private:
    void ShowColors() final;
    void SetSortingOrder(int order) final;
};

} // namespace zavvo
