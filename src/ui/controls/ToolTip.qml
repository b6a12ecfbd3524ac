import QtQuick
import QtQuick.Templates as T

T.ToolTip {
    id: tip

    x: Math.round(((parent?.width ?? 0) - width) / 2)
    y: (parent?.height ?? 0) + Theme.gap
    implicitWidth: Math.min(Math.ceil(label.implicitWidth), Theme.panelWidth) + leftPadding + rightPadding
    implicitHeight: label.implicitHeight + topPadding + bottomPadding
    margins: Theme.gap
    padding: Theme.gap
    horizontalPadding: Theme.spacing
    delay: Theme.tipDelay
    closePolicy: T.Popup.NoAutoClose
    enabled: false

    contentItem: Label {
        id: label

        text: tip.text
        color: Theme.paper
        font: Theme.small
        wrapMode: Text.Wrap
    }
    background: Rectangle {
        radius: Theme.gap
        color: Theme.ink
    }
}
