/*
 * Passes the window's events on: they stir the loop, tell the engine of focus, pause and closing,
 * and give it the keys that are left over. The loop runs only while the clock is started and the
 * window is not paused, so each change of either ends in SetRunning.
 */
#include "ui/viewport/GameWindow.h"

#include "engine/Engine.h"
#include "ui/dialogs/FilePicker.h"
#include "ui/ports/QuitPort.h"
#include "ui/stack/ScreenStack.h"

namespace zavvo {

GameWindow::GameWindow() {
    setResizeMode(SizeRootObjectToView);
    resize(1024, 768);
    connect(this, &QWindow::windowStateChanged, this,
            [this](Qt::WindowState state) { SetPaused(state == Qt::WindowMinimized); });
}

bool GameWindow::Load() {
    setSource(QUrl("qrc:/qt-project.org/imports/Zavvo/Ui/Shell.qml"));
    FilePicker::Offer();
    return status() == Ready;
}

QQuickItem* GameWindow::TypingField() const {
    QQuickItem* item = activeFocusItem();
    // The classes of Qt Quick's text items are private to Qt, hence the test by name, which
    // derived controls pass too.
    return item && (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")) ? item : nullptr;
}

void GameWindow::EndTypingOutside(QPointF scenePoint) {
    if (QQuickItem* field = TypingField(); field && !field->contains(field->mapFromScene(scenePoint)))
        field->setFocus(false);
}

void GameWindow::StartClock() {
    clockStarted = true;
    loop.SetRunning(!paused);
}

void GameWindow::SetPaused(bool value) {
    // A change from normal to maximised also arrives here, with an unchanged value, and is no news
    // to the engine.
    if (std::exchange(paused, value) == value)
        return;
    loop.SetRunning(clockStarted && !paused);
    Engine::Current().NotifyPause(paused);
}

void GameWindow::CloseWithoutAsking() {
    asksBeforeClosing = false;
    close();
}

bool GameWindow::event(QEvent* event) {
    // When the answer is no the window stays open; the callback can close it later, and the
    // cleared flag then skips the question.
    if (event->type() == QEvent::Close && asksBeforeClosing &&
        !QuitPort::Get().MayQuit([this] { CloseWithoutAsking(); })) {
        event->ignore();
        return true;
    }
    if (event->isInputEvent() || event->type() == QEvent::FocusIn || event->type() == QEvent::Resize)
        loop.Stir();
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin)
        EndTypingOutside(static_cast<QPointerEvent*>(event)->point(0).scenePosition());
    // Only after this delivery is it known whether a close was accepted, so the engine hears of
    // quitting below.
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
    ScreenStack* const stack = ScreenStack::Current();
    if (stack)
        stack->KeepFocusInReach();
    // Noted before delivery, as the key itself may move the focus out of the field.
    const bool typing = TypingField() != nullptr;
    // A key event starts out accepted; cleared first, the flag tells afterwards whether an item
    // took the key.
    event->ignore();
    QQuickView::keyPressEvent(event);
    if (stack && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab))
        stack->KeepFocusInReach(event);
    if (!event->isAccepted() && !(stack && stack->Claim(*event)) && !typing)
        keys.Press(*event);
}

void GameWindow::keyReleaseEvent(QKeyEvent* event) {
    QQuickView::keyReleaseEvent(event);
    // Passed on even if an item took it, as a key still held in the engine must come up.
    keys.Release(*event);
}

} // namespace zavvo
