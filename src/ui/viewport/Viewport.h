#pragma once

#include "engine/render/RenderSystem.h"
#include "engine/scene/Object.h"
#include "platform/graphics/Picture.h"

#include <QQuickItem>

namespace zavvo {

/// Shows what the engine's cameras see, gives `Screen` its size, and passes the pointer on to `Input`. The picture is
/// recorded again only when what it shows may have changed, and drawn again only when it has. Needs the engine, and
/// there is one at a time.
class Viewport : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// Without a camera there is only black to show.
    Q_PROPERTY(bool hasCamera READ HasCamera NOTIFY hasCameraChanged)

public:
    explicit Viewport(QQuickItem* parent = nullptr);

    bool HasCamera() const { return hasCamera; }
    const Picture& Shown() const { return shown; }

    /// From this item's coordinates to the engine's screen, whose pixels are the display's own, with y up.
    Q_INVOKABLE QPointF ToScreen(QPointF point) const;

signals:
    void hasCameraChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    void touchUngrabEvent() override;
    void wheelEvent(QWheelEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    void Present();
    void FollowTextField();
    void ReportSize();
    qreal PixelRatio() const;
    glm::vec2 ScreenPoint(QPointF point) const;
    void PostButton(const QMouseEvent& event, bool down);

    Picture shown;
    Picture next;
    /// What `shown` was recorded from.
    std::optional<RenderSystem::Sources> recordedFrom;
    bool hasCamera = false;
    Qt::MouseButtons heldButtons;
    std::vector<int> fingers;
    Object subscriber;
};

} // namespace zavvo
