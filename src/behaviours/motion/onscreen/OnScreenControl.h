#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Node.h"

namespace zavvo {

class ImageWidget;
class TextRenderer;
class ZBehavior;

/// A round control that lies over a playing game, in a bottom corner of its frame, whatever the window's size and the
/// zoom. It has the name of the keys that it stands in for, and behaviours that choose the same name share it.
class OnScreenControl : public Component {
public:
    enum class Side { Left, Right };

    /// Seconds from the start of play.
    static constexpr float AppearsAfter = 0.6f;

    /// The scene's control of that kind and name, if it has one.
    template <class Control> static Control* Find(std::string_view name) {
        for (const Node* node : Siblings()) {
            if (Control* control = node->Name() == name ? node->GetComponent<Control>() : nullptr)
                return control;
        }
        return nullptr;
    }
    /// Hidden at first.
    template <class Control> static Control* Create(std::string_view name) {
        return Instantiate(Control::TemplatePath, name).template GetComponent<Control>();
    }

    const std::string& Name() const { return GetNode().Name(); }

    void Retain(const ZBehavior& holder);
    /// The last holder to let go takes the control with it.
    void Release(const ZBehavior& holder);

    /// Until this is called, in each game, the control stays hidden.
    void Appear(bool shown);
    void SetShown(bool shown);
    /// It stays while another of its holders plays on.
    void HideUnlessInUse();
    /// Names the keys. A device without a keyboard shows no label.
    void SetLabel(std::string text);
    /// Half transparent on a desktop, where the keys do most of the work.
    void SetColor(Color color);
    /// `size` is 1 for the usual size.
    void Dock(Side newSide, float newSize = 1);

    /// In the metres of the interface layer.
    struct Spot {
        Vec2 centre{0};
        float radius = 0;

        bool operator==(const Spot&) const = default;
    };
    /// Where it belongs in the view as that is now.
    virtual Spot Home() const;

protected:
    /// For a template: a picture, `diameter` across, on a new child of `parent`.
    static ImageWidget& AddDisc(Node& parent, std::string name, std::string_view sprite, float diameter, int order);
    static TextRenderer& AddLabel(Node& parent, float fontSize, int order);

    explicit OnScreenControl(float diameter) : diameter(diameter) {}

    /// The same spot, moved and if need be shrunk to lie within what the player sees of the game.
    static Spot KeptInFrame(Spot spot);

private:
    static const std::vector<Node*>& Siblings();
    static Node& Instantiate(std::string_view path, std::string_view name);

    void OnLateFrame() final;
    void MoveTo(Spot spot);

    float diameter;
    Side side = Side::Right;
    float size = 1;
    bool appeared = false;
    Spot docked;
    std::vector<Handle<const ZBehavior>> holders;
};

} // namespace zavvo
