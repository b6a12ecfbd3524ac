import QtQuick
import Zavvo.Ui

// All that the window holds: the game, and the scene's panels over it.
Rectangle {
    // Nothing of it shows behind a face that paints the whole window, nor behind the game, which paints every pixel
    // opaquely, and each frame would paint it again.
    color: stack.covered || viewport.visible ? "transparent" : Theme.mist

    Viewport {
        id: viewport

        objectName: "viewport"
        anchors.fill: parent
        visible: hasCamera
        opacity: stack.covered ? 0 : 1
    }
    ScreenStack {
        id: stack

        anchors.fill: parent
    }
    Translations {
    }
}
