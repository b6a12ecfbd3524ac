#pragma once

#include "services/library/LibraryDataCommon.h"

#include <QAbstractListModel>

namespace zavvo {

/// The entries that the library's grid shows, in the order of their names. A delegate reads its own as `entry`.
class LibraryAssetHolder final : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(QString type READ Type NOTIFY OnUpdateItems)
    Q_PROPERTY(QString category READ Category NOTIFY OnUpdateItems)
    Q_PROPERTY(bool colorShown READ IsColorShown NOTIFY OnUpdateItems)

public:
    using QAbstractListModel::QAbstractListModel;

    /// An empty category stands for all of the type's.
    void UpdateItems(std::string assetType, std::string assetCategory);

    const std::string& LastType() const { return lastType; }
    const std::string& LastCategory() const { return lastCategory; }

    int rowCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "entry"}}; }

signals:
    void OnUpdateItems();

private:
    QString Type() const { return QString::fromStdString(lastType); }
    QString Category() const { return QString::fromStdString(lastCategory); }
    bool IsColorShown() const;

    std::vector<LibraryEntry> assetDataList;
    std::string lastType;
    std::string lastCategory;
};

} // namespace zavvo
