#include "ui/viewport/Viewport.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/widgets/TextFieldWidget.h"
#include "platform/graphics/GlPainter.h"

#include <QCoreApplication>
#include <QOpenGLFramebufferObject>
#include <QQuickOpenGLUtils>
#include <QQuickWindow>

namespace zavvo {
namespace {

/// The picture and its textures belong to the main thread, so that is where Qt has to draw.
void ChooseGraphics() {
    qputenv("QSG_RENDER_LOOP", "basic");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
}

class ViewportRenderer final : public QQuickFramebufferObject::Renderer {
    void synchronize(QQuickFramebufferObject* item) override { viewport = static_cast<Viewport*>(item); }

    void render() override {
        const QOpenGLFramebufferObject& target = *framebufferObject();
        if (viewport) {
            // The framebuffer keeps what was painted into it, so a frame that changes a little paints only that.
            if (!std::exchange(fresh, false))
                painter.PaintChanges(viewport->Shown(), target.width(), target.height());
            else
                painter.Paint(viewport->Shown(), target.width(), target.height());
        }
        QQuickOpenGLUtils::resetOpenGLState();
    }

    QOpenGLFramebufferObject* createFramebufferObject(const QSize& size) override {
        fresh = true;
        return QQuickFramebufferObject::Renderer::createFramebufferObject(size);
    }

    QPointer<Viewport> viewport;
    GlPainter painter;
    /// Whether the framebuffer is new, and holds nothing yet.
    bool fresh = true;
};

KeyCode KeyOf(Qt::MouseButton button) {
    return button == Qt::RightButton ? KeyCode::Mouse1 : KeyCode::Mouse2;
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(ChooseGraphics)

Viewport::Viewport(QQuickItem* parent) : QQuickFramebufferObject(parent) {
    setMirrorVertically(true);
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton | Qt::MiddleButton);
    setAcceptHoverEvents(true);
    setAcceptTouchEvents(true);
    RenderSystem::Current().presenting.Subscribe(&subscriber, [this] {
        Present();
        FollowTextField();
    });
}

QQuickFramebufferObject::Renderer* Viewport::createRenderer() const {
    return new ViewportRenderer;
}

void Viewport::Present() {
    if (const bool now = !Camera::OnScreen().empty(); std::exchange(hasCamera, now) != now)
        emit hasCameraChanged();
    if (RenderSystem::Current().PictureHeld())
        return;
    if (!isVisible()) {
        next.Clear();
        recordedFrom.reset();
    } else if (!RenderSystem::Current().RecordIfChanged(next, Screen::Width(), Screen::Height(), recordedFrom)) {
        return;
    }
    if (next != shown) {
        std::swap(next, shown);
        update();
    }
}

void Viewport::FollowTextField() {
    // An input method composes accented letters, but would also swallow the keys that steer a game.
    const bool typing = TextFieldWidget::Focused() != nullptr;
    if (flags().testFlag(ItemAcceptsInputMethod) != typing) {
        setFlag(ItemAcceptsInputMethod, typing);
        updateInputMethod(Qt::ImEnabled);
    }
}

void Viewport::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickFramebufferObject::geometryChange(now, before);
    ReportSize();
}

void Viewport::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickFramebufferObject::itemChange(change, data);
    if (change == ItemDevicePixelRatioHasChanged || (change == ItemSceneChange && data.window))
        ReportSize();
}

void Viewport::ReportSize() {
    if (!size().isEmpty())
        Screen::SetSize(qRound(width() * PixelRatio()), qRound(height() * PixelRatio()));
}

qreal Viewport::PixelRatio() const {
    return window() ? window()->effectiveDevicePixelRatio() : 1;
}

QPointF Viewport::ToScreen(QPointF point) const {
    return QPointF(point.x(), height() - point.y()) * PixelRatio();
}

glm::vec2 Viewport::ScreenPoint(QPointF point) const {
    const QPointF pixel = ToScreen(point);
    return {pixel.x(), pixel.y()};
}

void Viewport::PostButton(const QMouseEvent& event, bool down) {
    heldButtons.setFlag(event.button(), down);
    if (event.button() != Qt::LeftButton) {
        Input::PostPointerMove(ScreenPoint(event.position()));
        Input::PostKey(KeyOf(event.button()), down);
    } else if (down) {
        Input::PostPointerDown(ScreenPoint(event.position()));
    } else {
        Input::PostPointerUp(ScreenPoint(event.position()));
    }
}

void Viewport::mousePressEvent(QMouseEvent* event) {
    forceActiveFocus(Qt::MouseFocusReason);
    PostButton(*event, true);
}

void Viewport::mouseMoveEvent(QMouseEvent* event) {
    Input::PostPointerMove(ScreenPoint(event->position()));
}

void Viewport::mouseReleaseEvent(QMouseEvent* event) {
    PostButton(*event, false);
}

void Viewport::mouseUngrabEvent() {
    if (heldButtons.testFlag(Qt::LeftButton))
        Input::PostPointerCancel();
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        if (heldButtons.testFlag(button))
            Input::PostKey(KeyOf(button), false);
    }
    heldButtons = {};
}

void Viewport::hoverMoveEvent(QHoverEvent* event) {
    // Qt repeats the mouse's last place with each frame, which would pull the pointer away from a finger.
    if (fingers.empty() && event->position() != event->oldPosF())
        Input::PostPointerMove(ScreenPoint(event->position()));
}

void Viewport::touchEvent(QTouchEvent* event) {
    if (event->type() == QEvent::TouchCancel)
        return touchUngrabEvent();
    for (const QEventPoint& point : event->points()) {
        const int id = point.id() + 1; // 0 is the mouse.
        if (point.state() == QEventPoint::Pressed) {
            forceActiveFocus(Qt::MouseFocusReason);
            fingers.push_back(id);
            Input::PostPointerDown(ScreenPoint(point.position()), id);
        } else if (point.state() == QEventPoint::Released) {
            std::erase(fingers, id);
            Input::PostPointerUp(ScreenPoint(point.position()), id);
        } else if (point.state() == QEventPoint::Updated) {
            Input::PostPointerMove(ScreenPoint(point.position()), id);
        }
    }
}

void Viewport::touchUngrabEvent() {
    for (const int id : std::exchange(fingers, {}))
        Input::PostPointerCancel(id);
}

void Viewport::wheelEvent(QWheelEvent* event) {
    Input::PostPointerMove(ScreenPoint(event->position()));
    Input::PostWheel(static_cast<float>(event->angleDelta().y()) /
                     static_cast<float>(QWheelEvent::DefaultDeltasPerStep));
}

void Viewport::inputMethodEvent(QInputMethodEvent* event) {
    if (!event->commitString().isEmpty())
        Input::PostText(event->commitString().toStdString());
}

} // namespace zavvo
