#pragma once

#include "runtime/infra/Singletons.h"
#include "runtime/ports/DropPort.h"
#include "runtime/ports/InspectorPort.h"
#include "ui/stack/ObjectList.h"
#include "ui/widgets/ToggleGroupState.h"

#include <array>

#include <QVariant>

namespace zavvo {

class AudioManager;

class WindowManager;

class AppearanceView;
class DynamicPropertyManager;
class Texture;

/// The object inspector: six tabs that show while an object is selected (the window "TabsPanel"), and under them the
/// view of the tab that is on (the window "InspectorPanel").
class InspectorManager final : public QObject, public LocalSingletonBehaviour<InspectorManager>, public InspectorPort {
    Q_OBJECT
    Q_PROPERTY(zavvo::ObjectList* tabs MEMBER tabs CONSTANT)
    /// Of the tab that is on: -1 and null while none is.
    Q_PROPERTY(int openTab MEMBER openTab NOTIFY viewChanged)
    Q_PROPERTY(QObject* view READ View NOTIFY viewChanged)
    Q_PROPERTY(QString title READ Title NOTIFY headerChanged)
    Q_PROPERTY(QVariant picture READ Picture NOTIFY headerChanged)
    Service<WindowManager> windows;
    Service<AudioManager> audio;

public:
    enum Tab { Appearance, Physics, Behaviors, Effects, Classes, Sounds, TabCount };

    /// Adds the inspector to the editor's scene.
    static void Add();

    /// With every tab off.
    void ShowInspector(ZSceneObject& object);
    void HideInspector();
    /// Switches a tab on or off, as a click on it does.
    void SetTab(Tab tab, bool show);
    Q_INVOKABLE void Close();

    /// Puts a picture of the library on the inspected object, in place of its own.
    void SwapImage(const std::string& assetId);
    /// Where the library shows its drop hint.
    DynamicPropertyManager& PanelFor(DropPort::Kind kind) const;
    void RefreshAfterDrop(DropPort::Kind kind, ZSceneObject& object);

    QObject* View() const;
    QString Title() const { return QString::fromStdString(title); }
    QVariant Picture() const;

signals:
    void viewChanged();
    void headerChanged();

private:
    void DoAwake() override;
    void DoDestroy() override { Unplug(); }
    void OnFrame() override { FollowObject(); }

    void ChangeActiveCollider(ZBehavior& base, bool active) override;
    void SwapCollider(ZBehavior& base, const std::string&) override { UpdateColliderRows(base); }
    void CallUpdateColliderOptionsUI(ZBehavior& base, bool) override { UpdateColliderRows(base); }
    void CallUpdateUIForGroup(ZBehavior& base) override { UpdateColliderRows(base); }
    void UpdateColliderSizeUI(ZBehavior& base, Vec3 size, const std::string& radius, Vec3 offset) override;

    template <class T> T& AddView(Tab tab, Node& window);
    void ShowTab(bool show, Tab num);
    void FillView(Tab num);
    void FollowObject();
    bool ShowsAppearanceOf(const ZBehavior& base) const;
    void UpdateColliderRows(const ZBehavior& base);

    ObjectList* tabs = new ObjectList(this);
    ToggleGroupState tabGroup;
    std::array<Handle<Component>, TabCount> views;
    Handle<AppearanceView> appearance;
    int openTab = -1;

    /// Stays after `HideInspector`.
    Handle<ZSceneObject> obj;
    std::string title;
    std::shared_ptr<Texture> picture;
};

} // namespace zavvo
