#pragma once

#include "ui/viewport/GameWindow.h"

#include <functional>
#include <string>

#include <QQuickItem>

namespace zavvo {

/// Works a real window as a user would, on a clock that only it steps. Any QML warning during its life fails the test.
///
/// A control is named by its `objectName`, or by a path of them, as in "YesNoPanel/yes", each somewhere inside the one
/// before; "=Save" stands for an item whose text is "Save". A panel is named after its class and a window by its name.
/// Only visible items count, and of several the first. An action on a missing control throws, which fails the test.
class ScreenDriver {
public:
    /// Loads and shows the window, unless that has been done. To drive the whole application, pass its window.
    explicit ScreenDriver(GameWindow& window);
    ~ScreenDriver();

    void Step(int frames = 1);
    /// Steps long enough for a dialog to open or close.
    void Settle() { Step(12); }
    /// Steps until `done` holds, giving the network real time between frames. False after a minute.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& done);
    [[nodiscard]] bool WaitFor(const QString& name);

    QQuickItem* Find(const QString& name);
    QList<QQuickItem*> FindAll(const QString& name);
    QQuickItem& Get(const QString& name);
    bool Shows(const QString& name) { return Find(name) != nullptr; }
    std::string TextOf(const QString& name) { return Get(name).property("text").toString().toStdString(); }
    /// The point of the window at that fraction of the control's size, once it has been scrolled into view.
    QPoint PointOf(const QString& name, QPointF fraction = {0.5, 0.5});

    /// Each of the actions below is followed by a frame.
    void Click(const QString& name) { ClickAt(PointOf(name)); }
    void ClickAt(QPoint point, Qt::MouseButton button = Qt::LeftButton);
    void Press(QPoint point, Qt::MouseButton button = Qt::LeftButton);
    void MoveTo(QPoint point);
    void Release(QPoint point, Qt::MouseButton button = Qt::LeftButton);
    void Drag(QPoint from, QPoint to, int moves = 8);
    /// Upwards is positive.
    void Wheel(QPoint point, int notches);

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void KeyDown(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void KeyUp(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void Type(const QString& text);
    /// Clicks a field and types over what it holds.
    void Fill(const QString& name, const QString& text);

    void Resize(int width, int height);
    QImage Grab();
    /// Saves NAME.png in the folder that ZAVVO_SHOTS names. Without that it only draws the window.
    void Shot(const QString& name);
    /// A shot at 1024x768, at 1920x1080 and in portrait.
    void ShotAtEverySize(const QString& name);

    /// Shows a piece of QML behind the panels, with QtQuick, its layouts and the kit imported.
    QQuickItem& ShowQml(const QString& source, const QVariantMap& properties = {});

private:
    /// Delivers what is due and lays the items out, as drawing would.
    void Flush();

    GameWindow& window;
};

} // namespace zavvo
