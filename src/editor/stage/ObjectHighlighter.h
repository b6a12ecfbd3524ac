#pragma once

#include "runtime/infra/Singletons.h"
#include "ui/windows/CanvasWindow.h"

namespace zavvo {

/// The badge over the object that a behaviour, an effect or a sound from the library is about to be dropped on.
class ObjectHighlighter final : public QObject, public LocalSingletonBehaviour<ObjectHighlighter> {
    Q_OBJECT
    Q_PROPERTY(zavvo::CanvasWindow* window MEMBER window CONSTANT)
    Q_PROPERTY(QString glyph MEMBER glyph NOTIFY changed)
    Q_PROPERTY(QString captionKey MEMBER captionKey NOTIFY changed)
    Q_PROPERTY(bool dropped MEMBER dropped NOTIFY changed)
    Q_PROPERTY(QPointF place MEMBER place NOTIFY changed)

public:
    /// At a point of the world.
    void ShowBehavior(Vec2 position) { Show("extension", "btn_behavior", position); }
    void ShowEffect(Vec2 position) { Show("auto_awesome", "btn_effects", position); }
    void ShowSound(Vec2 position) { Show("volume_up", "btn_sounds", position); }
    /// After the view has moved.
    void SetPos();
    /// Shows that the drop was taken, and fades. Does nothing unless the badge is waiting for one.
    void Drop();
    /// A badge that is fading after a drop is left to finish.
    void Hide();
    bool Visible() const { return window->IsShown(); }

signals:
    void changed();

private:
    void DoAwake() override;
    void Show(const char* hoverGlyph, const char* caption, Vec2 position);

    CanvasWindow* window = nullptr;
    Vec2 savedPos{0};
    QString glyph;
    QString captionKey;
    bool dropped = false;
    QPointF place;
};

} // namespace zavvo
