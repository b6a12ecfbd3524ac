/*
 * Marks widgets as owned by C++, so that QML's garbage collector leaves them alone, and calls the
 * activity hook after `changed`.
 */
#include "ui/widgets/SelectableState.h"

#include <QQmlEngine>

namespace zavvo {

SelectableState::SelectableState(QObject* parent) : QObject(parent) {
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

void SelectableState::SetActive(bool value) {
    if (Change(active, value))
        OnActiveChanged();
}

} // namespace zavvo
