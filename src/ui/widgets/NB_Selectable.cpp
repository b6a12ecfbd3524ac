/*
 * Keeps widgets under C++ ownership, so that the QML engine never garbage-collects one, and passes
 * on real changes of activity.
 */
#include "ui/widgets/NB_Selectable.h"

#include <QQmlEngine>

namespace zavvo {

NB_Selectable::NB_Selectable(QObject* parent) : QObject(parent) {
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

void NB_Selectable::SetActive(bool value) {
    if (Change(active, value))
        OnActiveChanged();
}

} // namespace zavvo
