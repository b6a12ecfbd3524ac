/*
 * Wraps one offer, its picture and whether the chip holds it now in constant properties, so a list
 * is refilled with new tiles rather than updated.
 */
#pragma once

#include "editor/events/OfferLists.h"

#include <QObject>
#include <QVariant>

namespace zavvo {

/// A tile of the picker.
class DialogBoxItemUI : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text READ Text CONSTANT)
    Q_PROPERTY(QString icon READ Icon CONSTANT)
    Q_PROPERTY(QVariant picture MEMBER picture CONSTANT)
    /// The chip holds this value now.
    Q_PROPERTY(bool current MEMBER current CONSTANT)

public:
    // The picture may be null, as for an offer without an asset; Icon still gives a path.
    DialogBoxItemUI(Offer offer, const TexturePtr& picture, bool current, QObject* parent)
        : QObject(parent), offer(std::move(offer)), picture(QVariant::fromValue(picture)), current(current) {}

    QString Text() const { return QString::fromStdString(offer.label); }
    QString Icon() const;
    Q_INVOKABLE void Select();

private:
    Offer offer;
    QVariant picture;
    bool current;
};

} // namespace zavvo
