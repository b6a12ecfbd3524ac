#pragma once

#include "ui/viewport/GameLoop.h"
#include "ui/viewport/KeyForwarder.h"

#include <QQuickView>

namespace zavvo {

/// The window that the engine lives in. It tells the engine when it is minimised (a pause), activated or closed, and
/// gives it the keys that no control has taken. The engine must outlive it.
class GameWindow : public QQuickView {
public:
    GameWindow();

    /// Fills the window with the viewport and the scene's panels. False when their QML has errors.
    bool Load();

    /// From now on the engine is stepped by real time, except while the window is minimised. Until then the caller
    /// steps it.
    void StartClock();
    /// Closes as the system asks a program to stop, when there is nobody to answer a question. A close by the user
    /// lets the open scene keep the work first, or ask whether to lose it.
    void CloseWithoutAsking();
    const GameLoop& Loop() const { return loop; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void SetPaused(bool value);
    /// The text field that has the focus, if one has.
    QQuickItem* TypingField() const;
    /// Buttons take no focus, yet what was typed has to be in before their click counts.
    void EndTypingOutside(QPointF scenePoint);

    GameLoop loop;
    KeyForwarder keys;
    bool asksBeforeClosing = true;
    bool clockStarted = false;
    bool paused = false;
};

} // namespace zavvo
