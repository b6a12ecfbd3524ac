#pragma once

#include "runtime/infra/Singletons.h"
#include "ui/stack/ObjectList.h"
#include "ui/widgets/ToggleGroupState.h"

#include <array>

namespace zavvo {

class AudioManager;

class WindowManager;

/// The World panel, for what belongs to the whole project: five tabs (the window "GlobalTabsPanel"), and under them the
/// view of the tab that is on (the window "GlobalInspectorPanel"). A view fills itself whenever its node is activated.
class GlobalInspectorManager final : public QObject, public LocalSingletonBehaviour<GlobalInspectorManager> {
    Q_OBJECT
    Q_PROPERTY(zavvo::ObjectList* tabs MEMBER tabs CONSTANT)
    /// Of the tab that is on: -1 and null while none is.
    Q_PROPERTY(int openTab MEMBER openTab NOTIFY viewChanged)
    Q_PROPERTY(QObject* view READ View NOTIFY viewChanged)
    Service<WindowManager> windows;
    Service<AudioManager> audio;

public:
    enum Tab { Viewport, Scenes, Global, Leaderboard, Hierarchy, TabCount };

    /// Adds the panel to the editor's scene.
    static void Add();

    /// Opens the panel at its first tab, or closes it if it is open.
    void ShowInspector();
    /// Undo and redo ask for this too, as they clear the scene. Then the panel stays, and shows what they restored.
    Q_INVOKABLE void HideInspector();

    QObject* View() const;

signals:
    void viewChanged();

private:
    void DoAwake() override;
    void OnFrame() override;

    template <class T> void AddView(Tab tab, Node& window);
    void ShowTab(bool show, Tab num);
    void ClearViews();
    void CheckClosing();

    ObjectList* tabs = new ObjectList(this);
    ToggleGroupState tabGroup;
    std::array<Handle<Component>, TabCount> views;
    int openTab = -1;
    bool isShown = false;
    /// The view was put away while a document was being read.
    bool awaitsDocument = false;
};

} // namespace zavvo
