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

    /// Fills the window with an item of a QML module, as in ("Zavvo.App", "Main"). False when it has errors.
    bool Load(QString module, const QString& type);

    /// From now on the engine is stepped by real time, except while the window is minimised. Until then the caller
    /// steps it.
    void StartClock();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void SetPaused(bool value);

    GameLoop loop;
    KeyForwarder keys;
    bool clockStarted = false;
    bool paused = false;
};

} // namespace zavvo
