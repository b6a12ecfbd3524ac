/*
 * Draws a live comparison of object counts over the game. OnCreate builds a separate node tree
 * with its own camera, a report panel and a button; the button stores the current counts, and each
 * late frame counts again and prints the differences. The overlay's own nodes are counted too, but
 * they exist before a sample can be taken, so they do not show up as new.
 */
#include "runtime/infra/DetectLeaks.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/scene/TypeName.h"
#include "engine/text/TextRenderer.h"
#include "engine/widgets/ButtonWidget.h"

#include <fmt/format.h>

namespace zavvo {
namespace {

constexpr int OverlayLayer = 31;
/// Out of sight of the cameras that draw every layer.
constexpr Vec2 FarAway{0, -100'000};

/// A dark panel with a text, placed in pixels from the screen's top left corner.
template <class Widget> Widget& AddPanel(Node& overlay, Rect place, std::string text) {
    Node& node = Node::Create("Panel", &overlay);
    // The node sits at the panel's centre, with y turned downwards: {400, 0, 100, 200} has its
    // centre at (450, 100) and is placed at (450, -100).
    node.SetLocalPosition({place.Center().x, -place.Center().y, 0});
    Widget& panel = node.AddComponent<Widget>(nullptr, place.Size());
    panel.SetColor(Color::Black().WithAlpha(0.7f));
    TextRenderer& label = node.AddComponent<TextRenderer>(std::move(text));
    label.SetFontSize(140);
    label.SetMarkup(false);
    label.SetBoxSize(place.Size());
    return panel;
}

} // namespace

void DetectLeaks::OnCreate() {
    overlay = &Node::Create("Leaks");
    overlay->SetLayer(OverlayLayer);
    overlay->SetPosition(FarAway);

    camera = &Node::Create("Camera", overlay).AddComponent<Camera>();
    camera->SetLayerMask(Camera::LayerBit(OverlayLayer));
    camera->SetDrawOrder(std::numeric_limits<int>::max());

    report = AddPanel<ImageWidget>(*overlay, {0, 0, 400, 1000}, "").GetNode().GetComponent<TextRenderer>();
    AddPanel<ButtonWidget>(*overlay, {400, 0, 100, 200}, "SAMPLE 1").clicked.Subscribe(this, [this] { Sample(); });
}

void DetectLeaks::OnDestroy() {
    // The overlay is a root node of its own and would otherwise outlive this component.
    if (overlay)
        overlay->Destroy();
}

void DetectLeaks::OnLateFrame() {
    if (!overlay)
        return;
    const Vec2 half = Screen::Size() / 2.f;
    // Half the screen's height as orthographic size makes one unit one pixel. On a 1920 by 1080
    // screen the camera moves to (960, -540), which puts the overlay's origin in the top left
    // corner. Repeating this each frame follows changes of the screen size.
    camera->SetOrthographicSize(half.y);
    camera->GetNode().SetLocalPosition({half.x, -half.y, 0});
    report->SetText(Report());
}

DetectLeaks::Counts DetectLeaks::CountObjects() {
    Counts counts;
    const auto count = [&](const Object& object) {
        std::string name = FullTypeName(typeid(object));
        if (const auto known = std::ranges::find(counts, name, &Counts::value_type::first); known != counts.end())
            ++known->second;
        else
            counts.emplace_back(std::move(name), 1);
    };
    for (Node* root : Node::Roots()) {
        root->VisitTree([&](const Node& node) {
            count(node);
            for (const auto& component : node.Components())
                count(*component);
        });
    }
    return counts;
}

std::string DetectLeaks::Report() const {
    std::string text = stst + '\n';
    if (!dictionaryStored)
        return text;
    // The current number comes first and the sampled one second: "Node 12 > 10" means 12 now and
    // 10 when sampled.
    for (const auto& [name, number] : CountObjects()) {
        const auto before = std::ranges::find(*dictionaryStored, name, &Counts::value_type::first);
        if (before == dictionaryStored->end())
            text += fmt::format("\n{} {} NEW", name, number);
        else if (before->second != number)
            text += fmt::format("\n{} {} > {}", name, number, before->second);
    }
    return text;
}

} // namespace zavvo
