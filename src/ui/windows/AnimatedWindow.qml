import QtQuick

// Shows its children in the pose of a CanvasWindow. Without one it is a plain item.
Item {
    id: root

    property var window: null
    readonly property vector3d angles: window?.angles ?? Qt.vector3d(0, 0, 0)
    // Neither faded, scaled, turned nor moved: its children lie where they would without a window.
    readonly property bool still: opacity === 1 && scale === 1 && angles.x === 0 && angles.y === 0 && angles.z === 0 && (window?.offset.x ?? 0) === 0 && (window?.offset.y ?? 0) === 0

    visible: window?.shown ?? true
    opacity: window?.opacity ?? 1
    scale: window?.scale ?? 1
    rotation: -angles.z
    transform: [
        Scale {
            origin.x: root.width / 2
            origin.y: root.height / 2
            xScale: Math.cos(root.angles.y * Math.PI / 180)
            yScale: Math.cos(root.angles.x * Math.PI / 180)
        },
        Translate {
            x: root.window?.offset.x ?? 0
            y: root.window?.offset.y ?? 0
        }
    ]
}
