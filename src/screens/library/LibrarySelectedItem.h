#pragma once

#include "engine/scene/Component.h"
#include "services/library/LibraryDataCommon.h"

#include <QObject>
#include <QPointF>
#include <QSize>
#include <QVariant>

namespace zavvo {

class LibraryAssetItem;

/// The copy of an entry that follows the pointer, over a dimmed window. Its node is active during a drag.
class LibrarySelectedItem final : public QObject, public Component {
    Q_OBJECT
    Q_PROPERTY(QVariant picture MEMBER picture NOTIFY changed)
    Q_PROPERTY(QString iconPath MEMBER iconPath NOTIFY changed)
    /// Of the picture. A pixel of the window is two of the canvas that pictures are made for.
    Q_PROPERTY(QSize size MEMBER size NOTIFY changed)
    Q_PROPERTY(QPointF place MEMBER place NOTIFY moved)

public:
    void Init(const LibraryAssetItem& cell);
    void MoveTo(QPointF point);

    LibraryEntry CurrAssetData;

signals:
    void changed();
    void moved();

private:
    QVariant picture;
    QString iconPath;
    QSize size;
    QPointF place;
};

} // namespace zavvo
