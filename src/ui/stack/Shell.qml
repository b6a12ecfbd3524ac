import QtQuick
import Zavvo.Ui

// All that the window holds: the game, the scene's panels over it, and the pickers.
Rectangle {
    color: Theme.mist

    Viewport {
        objectName: "viewport"
        anchors.fill: parent
        visible: hasCamera
    }
    ScreenStack {
        anchors.fill: parent
    }
    Translations {
    }
}
