#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/TypeName.h"

#include <QObject>
#include <QPointer>

class QQuickItem;

namespace zavvo {

/// What lies over the viewport, from back to front. Within a tier, what was added or opened last is in front.
enum class Tier { Stage, Chrome, Windows, Dialogs, Alerts };

/// What a screen is made of: a component whose properties and operations a QML file of the same name shows.
template <class T>
concept Controller = std::derived_from<T, Component> && std::derived_from<T, QObject>;

/// Puts a controller's face into the window, as large as the window, for as long as its node is active. The face is
/// built when it is first shown. Without a window nothing is shown, and the controller works all the same.
class Panel final : public Component {
public:
    Panel(QObject& controller, Tier tier) : controller(&controller), tier(tier) {}

    /// To the front of its tier.
    void Raise();
    void Refresh();

private:
    void OnCreate() override { Raise(); }
    void OnEnable() override { Refresh(); }
    void OnDisable() override { Refresh(); }
    void OnDestroy() override;

    QPointer<QObject> controller;
    Tier tier;
    double depth = 0;
    QPointer<QQuickItem> pane;
};

/// Adds a controller to the scene, on a node named after its class, and shows its face.
template <Controller T, class... Args> T& AddPanel(Tier tier = Tier::Chrome, Args&&... args) {
    Node& node = Node::Create(TypeName(typeid(T)));
    T& controller = node.AddComponent<T>(std::forward<Args>(args)...);
    node.AddComponent<Panel>(controller, tier);
    return controller;
}

} // namespace zavvo
