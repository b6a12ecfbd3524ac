#include "ui/viewport/GameWindow.h"

#include "engine/Engine.h"

namespace zavvo {

GameWindow::GameWindow() {
    setResizeMode(SizeRootObjectToView);
    resize(1024, 768);
    connect(this, &QWindow::windowStateChanged, this,
            [this](Qt::WindowState state) { SetPaused(state == Qt::WindowMinimized); });
}

bool GameWindow::Load(QString module, const QString& type) {
    setSource(QUrl(QString("qrc:/qt-project.org/imports/%1/%2.qml").arg(module.replace('.', '/'), type)));
    return status() == Ready;
}

void GameWindow::StartClock() {
    clockStarted = true;
    loop.SetRunning(!paused);
}

void GameWindow::SetPaused(bool value) {
    if (std::exchange(paused, value) == value)
        return;
    loop.SetRunning(clockStarted && !paused);
    Engine::Current().NotifyPause(paused);
}

bool GameWindow::event(QEvent* event) {
    const bool handled = QQuickView::event(event);
    if (event->type() == QEvent::FocusIn) {
        Engine::Current().NotifyFocus(true);
    } else if (event->type() == QEvent::FocusOut) {
        keys.Forget();
        Engine::Current().NotifyFocus(false);
    } else if (event->type() == QEvent::Close && event->isAccepted()) {
        clockStarted = false;
        loop.SetRunning(false);
        Engine::Current().NotifyQuit();
    }
    return handled;
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
    event->ignore();
    QQuickView::keyPressEvent(event);
    if (!event->isAccepted())
        keys.Press(*event);
}

void GameWindow::keyReleaseEvent(QKeyEvent* event) {
    QQuickView::keyReleaseEvent(event);
    keys.Release(*event);
}

} // namespace zavvo
