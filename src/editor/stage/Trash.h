#pragma once

#include "runtime/infra/Singletons.h"

#include <QObject>
#include <QRectF>

namespace zavvo {

/// The bin that cancels a drag from the library.
class Trash final : public QObject, public LocalSingletonBehaviour<Trash> {
    Q_OBJECT
    Q_PROPERTY(bool shown MEMBER shown NOTIFY changed)
    Q_PROPERTY(bool over READ IsOverTrash NOTIFY changed)

public:
    void Show(bool show);
    /// Whoever drags holds the pointer, and so has to tell the bin where in the window it is.
    void FollowPointer(QPointF point);
    /// From when the pointer enters until a frame after it has left. Hiding the bin does not clear it.
    bool IsOverTrash() const { return over; }

    Q_INVOKABLE void SetArea(const QRectF& value) { area = value; }

signals:
    void changed();

private:
    Task Leave();

    QRectF area;
    bool shown = false;
    bool over = false;
    TaskHandle leaving;
};

} // namespace zavvo
