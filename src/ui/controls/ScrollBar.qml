import QtQuick
import QtQuick.Templates as T

T.ScrollBar {
    id: control

    implicitWidth: Theme.spacing
    implicitHeight: Theme.spacing
    padding: (Theme.spacing - Theme.track) / 2
    minimumSize: Math.min(0.5, Theme.touch / Math.max(1, horizontal ? width : height))
    visible: size > 0 && size < 0.999
    hoverEnabled: true

    contentItem: Rectangle {
        radius: Theme.track / 2
        color: control.pressed ? Theme.brand : control.hovered ? Theme.soft : Theme.muted
    }
}
