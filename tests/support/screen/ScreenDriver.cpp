/*
 * Finds controls in a Qt Quick window by name and works them with synthetic input events. A name
 * is resolved to visible items, an item to a window point, and the point to mouse events, after
 * which Step advances the engine and Flush brings the layout up to date. Nothing moves the engine
 * between calls, so a test sees the same frames however slow the computer is, except in StepUntil,
 * which waits for real time. The message handler is global to the process, so drivers must not
 * overlap.
 */
#include "support/screen/ScreenDriver.h"

#include "engine/Engine.h"
#include "platform/Application.h"
#include "ui/localization/Localization.h"
#include "ui/stack/ScreenStack.h"

#include <QDir>
#include <QQmlComponent>
#include <QStyleHints>
#include <QTest>
#include <gtest/gtest.h>

namespace zavvo {
namespace {

// A Qt message handler is a plain function without an object, so the handler to fall back on is
// kept here.
QtMessageHandler previousHandler = nullptr;

/// An hour: no frame lasts that long, and no test holds a press by the clock.
constexpr int PressAndHoldMilliseconds = 3'600'000;

// Debug and info messages from QML, and messages from elsewhere, go on to the previous handler.
void FailOnQmlWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool fromQml = message.contains("qml", Qt::CaseInsensitive) || QByteArray(context.file).endsWith(".qml");
    if (fromQml && type != QtDebugMsg && type != QtInfoMsg)
        ADD_FAILURE() << message.toStdString();
    else
        previousHandler(type, context, message);
}

void Collect(const QQuickItem& parent, const QString& name, QList<QQuickItem*>& found) {
    for (QQuickItem* item : parent.childItems()) {
        if (!item->isVisible())
            continue;
        const bool matches =
            name.startsWith('=') ? item->property("text").toString() == name.mid(1) : item->objectName() == name;
        // The search does not go inside a match, so a button with the text "Save" around a label
        // "Save" counts once.
        if (!matches)
            Collect(*item, name, found);
        else if (!found.contains(item))
            found.append(item);
    }
}

void Polish(QQuickItem& item) {
    if (!item.isVisible())
        return;
    // Polishing can create or delete items. The children are therefore listed after it, and held
    // by guarded pointers that turn null if a sibling's polish deletes them.
    item.ensurePolished();
    QList<QPointer<QQuickItem>> children;
    for (QQuickItem* child : item.childItems())
        children.append(child);
    for (QQuickItem* child : children) {
        if (child)
            Polish(*child);
    }
}

// Goes outwards through the enclosing flickables and maps the point afresh for each, so an outer
// one sees what the inner one scrolled. A point outside ends up 4 pixels within the edge: in a
// view 200 high at offset 0, a point at 260 sets the offset to 0 + 260 - 196 = 64 and then lies at
// 196.
void ScrollIntoView(const QQuickItem& item, QPointF point) {
    for (QQuickItem* view = item.parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable"))
            continue;
        const QPointF inView = item.mapToItem(view, point);
        const auto scroll = [&](const char* offset, qreal at, qreal extent) {
            if (at < 1 || at > extent - 1)
                view->setProperty(offset, view->property(offset).toReal() + at - (at < 1 ? 4 : extent - 4));
        };
        scroll("contentX", inView.x(), view->width());
        scroll("contentY", inView.y(), view->height());
    }
}

} // namespace

ScreenDriver::ScreenDriver(GameWindow& window) : window(window) {
    // Installed before the load below, so that warnings raised by loading fail the test as well.
    previousHandler = qInstallMessageHandler(FailOnQmlWarning);
    if (!window.rootObject() && !window.Load())
        throw std::runtime_error("The window cannot be loaded");
    // A press of the driver lasts a frame, which on a busy computer may outlast the desktop's press and hold, after
    // which a text field no longer takes the press as a click.
    QGuiApplication::styleHints()->setMousePressAndHoldInterval(PressAndHoldMilliseconds);
    // The real pointer and keyboard must have no say.
    window.setFlags(window.flags() | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window, 60'000));
    // Other tests' windows share the display, so this one is told that it has the keyboard instead of taking it.
    QFocusEvent activation(QEvent::FocusIn);
    QCoreApplication::sendEvent(&window, &activation);
    Localization::Init();
    Step();
}

ScreenDriver::~ScreenDriver() {
    qInstallMessageHandler(previousHandler);
}

void ScreenDriver::Flush() {
    Application::Pump();
    // Laying out a later item can unsettle one already passed, hence the second round.
    for (int round = 0; round < 2; ++round)
        Polish(*window.contentItem());
}

// The flush comes once, after the last frame and not between frames. With 0 frames it merely
// flushes.
void ScreenDriver::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        Engine::Current().Step();
    Flush();
}

// The condition is checked before the first frame, so nothing is stepped if it already holds. At
// 10 ms or more a frame, a minute allows about 6000 frames at most.
bool ScreenDriver::StepUntil(const std::function<bool()>& done) {
    return Application::PumpUntil([&] {
        if (done())
            return true;
        // The engine's time-outs must not run far ahead of the server.
        QTest::qWait(10);
        Step();
        return false;
    });
}

bool ScreenDriver::WaitFor(const QString& name) {
    return StepUntil([&] { return Shows(name); });
}

// Each part of the path is searched inside the matches of the part before. "YesNoPanel/yes" goes
// from the content item to the visible panels of that name, then to the "yes" items in them. A
// slash always splits, so "=1/2" looks for "2" inside an item with the text "1".
QList<QQuickItem*> ScreenDriver::FindAll(const QString& name) {
    Polish(*window.contentItem());
    QList<QQuickItem*> found{window.contentItem()};
    for (const QString& step : name.split('/')) {
        for (const QQuickItem* parent : std::exchange(found, {}))
            Collect(*parent, step, found);
    }
    return found;
}

QQuickItem* ScreenDriver::Find(const QString& name) {
    // Gives null for an empty list. The item belongs to the scene, and a later frame may delete
    // it, so look it up again after stepping.
    return FindAll(name).value(0);
}

QQuickItem& ScreenDriver::Get(const QString& name) {
    QQuickItem* item = Find(name);
    if (!item)
        throw std::runtime_error("Nothing on the screen is called " + name.toStdString());
    return *item;
}

QPoint ScreenDriver::PointOf(const QString& name, QPointF fraction) {
    const QQuickItem& item = Get(name);
    const QPointF point(item.width() * fraction.x(), item.height() * fraction.y());
    ScrollIntoView(item, point);
    // Mapped after the scroll, which may have moved the item. For a control of 200 by 40, the
    // default fraction is its own point (100, 20).
    return item.mapToScene(point).toPoint();
}

// Press and release each step a frame, so the engine sees the button held for one frame.
void ScreenDriver::ClickAt(QPoint point, Qt::MouseButton button) {
    Press(point, button);
    Release(point, button);
}

void ScreenDriver::Press(QPoint point, Qt::MouseButton button) {
    QTest::mouseMove(&window, point);
    QTest::mousePress(&window, button, {}, point);
    Step();
}

void ScreenDriver::MoveTo(QPoint point) {
    QTest::mouseMove(&window, point);
    Step();
}

void ScreenDriver::Release(QPoint point, Qt::MouseButton button) {
    QTest::mouseRelease(&window, button, {}, point);
    Step();
}

void ScreenDriver::Drag(QPoint from, QPoint to, int moves) {
    Press(from);
    // Multiplying before dividing makes the last move land exactly on the target: from (0, 0) to
    // (80, 40) in 8 moves goes by (10, 5) at a time. With the press and the release that is 10
    // frames.
    for (int i = 1; i <= moves; ++i)
        MoveTo(from + (to - from) * i / moves);
    Release(to);
}

void ScreenDriver::Wheel(QPoint point, int notches) {
    QTest::mouseMove(&window, point);
    QWheelEvent wheel(point, window.mapToGlobal(point), {}, {0, notches * QWheelEvent::DefaultDeltasPerStep}, {}, {},
                      Qt::NoScrollPhase, false);
    // Lists ignore a turn that is no later than the last pointer event.
    wheel.setTimestamp(QTest::lastMouseTimestamp += 100);
    QCoreApplication::sendEvent(&window, &wheel);
    Step();
}

void ScreenDriver::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    KeyDown(key, modifiers);
    KeyUp(key, modifiers);
}

void ScreenDriver::KeyDown(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyPress(&window, key, modifiers);
    Step();
}

void ScreenDriver::KeyUp(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyRelease(&window, key, modifiers);
    Step();
}

void ScreenDriver::Type(const QString& text) {
    // Goes by code point, so a character outside the basic plane is one key press and not two
    // halves. "aB" sends key A with the text "a", then key B with the text "B", all within one
    // frame.
    for (const char32_t letter : text.toStdU32String()) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, static_cast<int>(QChar::toUpper(letter)), {}, QString::fromUcs4(&letter, 1));
            QCoreApplication::sendEvent(&window, &event);
        }
    }
    Step();
}

void ScreenDriver::Fill(const QString& name, const QString& text) {
    Click(name);
    Key(Qt::Key_A, Qt::ControlModifier);
    // Typing replaces the selection, but an empty text would type nothing and leave the old
    // content, so that case deletes it.
    text.isEmpty() ? Key(Qt::Key_Backspace) : Type(text);
}

void ScreenDriver::Resize(int width, int height) {
    window.resize(width, height);
    // The window system may apply a new size later, so this waits for the root item to have it
    // before stepping.
    EXPECT_TRUE(Application::PumpUntil([&] { return window.rootObject()->size() == QSizeF(width, height); }));
    Step();
}

QImage ScreenDriver::Grab() {
    // Flushes without stepping, so a picture does not advance the game.
    Flush();
    return window.grabWindow();
}

void ScreenDriver::Shot(const QString& name) {
    const QImage image = Grab();
    if (const QString folder = qEnvironmentVariable("ZAVVO_SHOTS"); !folder.isEmpty()) {
        // Only the folder itself is created, so a name must not contain a slash.
        EXPECT_TRUE(QDir().mkpath(folder) && image.save(folder + '/' + name + ".png"));
    }
}

void ScreenDriver::ShotAtEverySize(const QString& name) {
    const QSize before = window.size();
    for (const QSize size : {QSize(1024, 768), QSize(1920, 1080), QSize(600, 960)}) {
        Resize(size.width(), size.height());
        Settle();
        Shot(QString("%1-%2x%3").arg(name).arg(size.width()).arg(size.height()));
    }
    // Puts the old size back, so the test can go on with the layout it had.
    Resize(before.width(), before.height());
}

QQuickItem& ScreenDriver::ShowQml(const QString& source, const QVariantMap& properties) {
    QQmlComponent component(window.engine());
    component.setData(("import QtQuick\nimport QtQuick.Layouts\nimport Zavvo.Ui\n" + source).toUtf8(),
                      QUrl("qrc:/Test.qml"));
    QVariantMap initial = properties;
    // The parent is given at creation, so bindings that use it find it from the start.
    initial.insert("parent", QVariant::fromValue(window.rootObject()));
    auto* item =
        qobject_cast<QQuickItem*>(component.isReady() ? component.createWithInitialProperties(initial) : nullptr);
    if (!item)
        throw std::runtime_error(component.errorString().toStdString());
    // The parent property above only places the item on the screen. This one gives it an owner, so
    // that it is deleted with the root object.
    item->setParent(window.rootObject());
    // Stacking works between siblings, so the screen stack has to be a child of the root object as
    // well.
    item->stackBefore(ScreenStack::Current());
    Step();
    return *item;
}

} // namespace zavvo
