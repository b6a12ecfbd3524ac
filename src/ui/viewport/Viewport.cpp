#include "ui/viewport/Viewport.h"

#include "engine/Time.h"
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
#include <QSGSimpleTextureNode>
#include <QSGTexture>

namespace zavvo {
namespace {

/// The picture and its textures belong to the main thread, so that is where Qt has to draw.
void ChooseGraphics() {
    qputenv("QSG_RENDER_LOOP", "basic");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
}

/// The game's picture, painted into a framebuffer of its own, which the window shows as an opaque texture. It paints
/// as the window begins to draw the frame in which the picture changed, and only then.
class ViewportNode final : public QObject, public QSGSimpleTextureNode {
public:
    explicit ViewportNode(QQuickWindow& window) : window(&window) {
        setTextureCoordinatesTransform(MirrorVertically);
        connect(&window, &QQuickWindow::beforeRendering, this, &ViewportNode::Paint, Qt::DirectConnection);
    }

    /// Paints what the viewport shows as the next frame begins, at that size.
    void Schedule(Viewport& viewport, QSize pixels) {
        source = &viewport;
        if (!target || target->size() != pixels) {
            target = std::make_unique<QOpenGLFramebufferObject>(pixels);
            texture.reset(QNativeInterface::QSGOpenGLTexture::fromNative(target->texture(), window, pixels));
            setTexture(texture.get());
            fresh = true;
        }
        pending = true;
    }

private:
    void Paint() {
        if (!source || !source->isVisible()) {
            // Without a camera nothing of the engine shows: the game was left, and the renderer's copies of its
            // pictures and its atlas would stay, as no frame would paint again to let them go.
            if (painter) {
                window->beginExternalCommands();
                target->bind();
                painter.reset();
                target->bindDefault();
                QQuickOpenGLUtils::resetOpenGLState();
                window->endExternalCommands();
            }
            pending = false;
            fresh = true;
            return;
        }
        if (!std::exchange(pending, false)) {
            // A picture that stands still paints nothing, while what it no longer shows may go.
            if (painter)
                painter->FreeGone();
            return;
        }
        if (!painter)
            painter = std::make_unique<GlPainter>();
        const Picture& shown = source->Shown();
        window->beginExternalCommands();
        target->bind();
        if (!std::exchange(fresh, false))
            // The framebuffer keeps what was painted into it, so a frame that changes a little paints only that.
            painter->PaintChanges(shown, target->width(), target->height());
        else
            painter->Paint(shown, target->width(), target->height());
        target->bindDefault();
        QQuickOpenGLUtils::resetOpenGLState();
        window->endExternalCommands();
        markDirty(DirtyMaterial);
    }

    QQuickWindow* window;
    std::unique_ptr<GlPainter> painter;
    std::unique_ptr<QOpenGLFramebufferObject> target;
    std::unique_ptr<QSGTexture> texture;
    QPointer<Viewport> source;
    bool pending = false;
    /// Whether the framebuffer is new, and holds nothing yet.
    bool fresh = true;
};

KeyCode KeyOf(Qt::MouseButton button) {
    return button == Qt::RightButton ? KeyCode::Mouse1 : KeyCode::Mouse2;
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(ChooseGraphics)

Viewport::Viewport(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton | Qt::MiddleButton);
    setAcceptHoverEvents(true);
    setAcceptTouchEvents(true);
    RenderSystem::Current().presenting.Subscribe(&subscriber, [this] {
        Present();
        FollowTextField();
    });
}

QSGNode* Viewport::updatePaintNode(QSGNode* node, UpdatePaintNodeData* /*data*/) {
    const QSize pixels = (size() * PixelRatio()).toSize();
    if (pixels.isEmpty()) {
        delete node;
        return nullptr;
    }
    auto* shows = static_cast<ViewportNode*>(node);
    if (!shows)
        shows = new ViewportNode(*window());
    else if (qFuzzyIsNull(opacity()))
        // Behind a page that covers the window nothing of it shows; it paints the picture once it shows again.
        return shows;
    shows->Schedule(*this, pixels);
    shows->setRect(boundingRect());
    return shows;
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
        // A picture that has just changed may go on changing in the next frames.
        Time::KeepFullRate();
    }
    // Hidden, it keeps nothing of the picture that it showed last either: that holds the textures of the game that was
    // left, which freeing its assets would not free.
    if (!isVisible())
        next.Clear();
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
    QQuickItem::geometryChange(now, before);
    ReportSize();
    update();
}

void Viewport::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemOpacityHasChanged)
        update();
    if (change == ItemDevicePixelRatioHasChanged || (change == ItemSceneChange && data.window)) {
        ReportSize();
        update();
    }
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
