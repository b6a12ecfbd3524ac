#pragma once

#include <string>

#include "runtime/infra/Singletons.h"
#include <QObject>
#include <QVariantList>

namespace zavvo {

class AudioManager;

class LibraryAssetHolder;

/// The library's column of types. The type that is on unfolds into its categories.
class LibraryGroupHolder final : public QObject {
    Q_OBJECT
    /// Each has a `type`, `labelKey`, `glyph`, `count` and `categories`, and each of those a `name` and a `count`.
    Q_PROPERTY(QVariantList groups MEMBER groups NOTIFY groupsChanged)
    /// The type that is on, and whether it is unfolded.
    Q_PROPERTY(QString current MEMBER current NOTIFY changed)
    Q_PROPERTY(bool opened MEMBER isOpened NOTIFY changed)
    /// The only types that can be chosen; empty while all can.
    Q_PROPERTY(QStringList lock MEMBER lock NOTIFY changed)
    Service<AudioManager> audio;

public:
    LibraryGroupHolder(LibraryAssetHolder& grid, QObject* parent) : QObject(parent), grid(grid) {}

    /// Lists the catalogue's view anew and shows a type, or one category of it. `unfold` also lists its categories.
    void UpdateGroupItems(const std::string& type, const std::string& category, bool unfold);
    void LockTypes(QStringList usable);
    void UnlockTypes() { LockTypes({}); }
    bool Lists(const std::string& type) const;
    bool IsOpened() const { return isOpened; }
    /// The first type of the column, or an empty one.
    std::string FirstType() const;

    Q_INVOKABLE void OnToggleClicked(const QString& type);
    /// Of the type that is on.
    Q_INVOKABLE void OnCategoryClicked(const QString& category);

signals:
    void groupsChanged();
    void changed();

private:
    LibraryAssetHolder& grid;
    QVariantList groups;
    QString current;
    bool isOpened = false;
    QStringList lock;
};

} // namespace zavvo
