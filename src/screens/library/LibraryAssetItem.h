#pragma once

#include "platform/graphics/Texture.h"
#include "screens/library/AudioPreviewer.h"
#include "services/assets/AssetGroup.h"

#include <QQmlEngine>
#include <QQuickItem>

namespace zavvo {

/// What a cell of the library's grid knows and does. The grid's view makes one for each cell, and reuses it for other
/// entries as it scrolls.
class LibraryAssetItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// A `LibraryEntry`.
    Q_PROPERTY(QVariant entry READ Entry WRITE SetEntry NOTIFY changed)
    Q_PROPERTY(QString name MEMBER name NOTIFY changed)
    /// The name is a key of the string table.
    Q_PROPERTY(bool localized MEMBER localized NOTIFY changed)
    /// Built-in entries have an icon of the icon table, and the others a picture.
    Q_PROPERTY(QString iconPath READ IconPath NOTIFY changed)
    Q_PROPERTY(QVariant picture READ Picture NOTIFY changed)
    Q_PROPERTY(bool inited MEMBER isInited NOTIFY changed)
    Q_PROPERTY(bool selected MEMBER selected NOTIFY pressChanged)
    /// Of the hold, from 0 to 1.
    Q_PROPERTY(float progress MEMBER progress NOTIFY pressChanged)
    Q_PROPERTY(zavvo::AudioPreviewer* audioPreviewer MEMBER audioPreviewer CONSTANT)

public:
    /// Behaviours, effects and interface elements are named by keys of the tables; pictures and sounds are not.
    static bool IsLocalized(const LibraryDataCommon& entry);

    using QObject::QObject;
    ~LibraryAssetItem() override { Clear(); }

    void Init(LibraryEntry entry);
    void SetSelectState(bool select);

    /// At a point of the cell's item.
    Q_INVOKABLE void OnPointerDown(QQuickItem* item, QPointF point);
    /// Also when the grid takes the pointer to scroll.
    Q_INVOKABLE void OnPointerUp();

    const LibraryEntry& Data() const { return data; }
    const TexturePtr& IconImage() const { return iconImage; }
    QString IconPath() const { return iconPath; }
    QVariant Picture() const { return QVariant::fromValue(iconImage); }
    QVariant Entry() const { return QVariant::fromValue(data); }
    void SetEntry(const QVariant& entry) { Init(entry.value<LibraryEntry>()); }

signals:
    void changed();
    void pressChanged();

private:
    void Clear();
    bool FindIcon(AssetGroup group);
    Task LoadIcon(AssetGroup group);
    Task CheckPressedState();

    LibraryEntry data;
    QString name;
    bool localized = false;
    QString iconPath;
    TexturePtr iconImage;
    bool isInited = false;
    bool selected = false;
    float progress = 0;
    TaskHandle iconRoutine;
    TaskHandle pressRoutine;
    AudioPreviewer* audioPreviewer = new AudioPreviewer(this);
};

} // namespace zavvo
