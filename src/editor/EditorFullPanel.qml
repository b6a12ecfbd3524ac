import QtQuick
import Zavvo.Ui

// A page that covers the stage and its toolbar. It brings its own `EditorBar`.
Rectangle {
    readonly property bool coversScreen: true
    readonly property bool hidesBehind: true

    anchors.fill: parent
    color: Theme.mist

    PointerShield {
    }
}
