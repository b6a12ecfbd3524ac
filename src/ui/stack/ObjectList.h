#pragma once

#include <QAbstractListModel>

namespace zavvo {

/// The rows of a list, each a controller or a widget that a delegate reads as `required property var item`. Changing
/// one row leaves the other delegates alone. The list owns nothing, and drops a row that is deleted.
class ObjectList : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ Count NOTIFY countChanged)

public:
    using QAbstractListModel::QAbstractListModel;

    const QList<QObject*>& Items() const { return items; }
    int Count() const { return static_cast<int>(items.size()); }

    void Append(QObject& item) { Insert(Count(), item); }
    void Insert(int index, QObject& item);
    void Remove(QObject& item);
    void Move(int from, int to);
    void Clear();

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : Count(); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "item"}}; }

signals:
    void countChanged();

private:
    QList<QObject*> items;
};

} // namespace zavvo
