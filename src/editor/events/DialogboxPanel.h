#pragma once

#include "editor/events/OfferLists.h"
#include "engine/scene/Component.h"
#include "ui/stack/ObjectList.h"

namespace zavvo {

class PropertyItem;
class BlockUI;

/// The picker: a sheet under the cards with what the current chip may take, as tiles or as a widget for a raw value.
class DialogboxPanel final : public QObject, public Component {
    Q_OBJECT
    /// The key of its heading.
    Q_PROPERTY(QString question MEMBER question NOTIFY changed)
    Q_PROPERTY(bool isAction MEMBER isAction NOTIFY changed)
    Q_PROPERTY(zavvo::ObjectList* items MEMBER items CONSTANT)
    /// The items are a keyboard's keys.
    Q_PROPERTY(bool keys MEMBER keys NOTIFY changed)
    Q_PROPERTY(QObject* paramItem READ ParamItem NOTIFY changed)

public:
    static constexpr const char* Window = "DialogboxPanel";

    /// An object with a picture of its own joins the list when that has arrived.
    void ShowOffers(const BlockUI& block, const Offers& offers);
    /// For the parameter of the chip's condition or action.
    void ShowWidget(const BlockUI& block);
    void Clear();

    const ObjectList& Items() const { return *items; }
    QObject* ParamItem() const;
    /// Chooses the widget's value.
    Q_INVOKABLE void Confirm();
    Q_INVOKABLE void Close();

signals:
    void changed();

private:
    void Begin(const BlockUI& block);

    QString question;
    bool isAction = false;
    bool keys = false;
    ObjectList* items = new ObjectList(this);
    Handle<PropertyItem> paramItem;
    /// Counts the lists, so that a picture which arrives for an earlier one is dropped.
    unsigned filling = 0;
};

} // namespace zavvo
