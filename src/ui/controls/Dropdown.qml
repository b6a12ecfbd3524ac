import QtQuick
import QtQuick.Templates as T

// The face of a DropdownState.
Item {
    id: control

    required property var widget
    // What is being chosen, for a screen reader.
    property string name: widget?.text ?? ""
    readonly property string text: widget?.captionText ?? ""

    implicitWidth: Theme.controlWidth
    implicitHeight: Theme.touch
    visible: widget?.active ?? true
    onVisibleChanged: widget?.Hide()

    ListRow {
        id: caption

        anchors.fill: parent
        rightPadding: Theme.icon + Theme.spacing
        text: control.text
        picture: control.widget?.captionImage
        enabled: control.widget?.interactable ?? true
        color: Theme.paper
        borderColor: list.active ? Theme.brand : Theme.line
        borderWidth: list.active ? Theme.outline : 1
        Accessible.role: Accessible.ComboBox
        Accessible.name: control.name || text
        onClicked: control.widget.Show()

        Icon {
            x: parent.width - width - Theme.gap
            height: parent.height
            glyph: list.active ? "expand_less" : "expand_more"
        }
    }
    Loader {
        id: list

        anchors.fill: parent
        active: control.widget?.shown ?? false

        sourceComponent: Item {
            T.Popup {
                id: popup

                y: control.height + Theme.tight
                width: Math.max(control.width, Theme.controlWidth + Theme.touch)
                height: Math.min(options.count, 6.5) * Theme.touch + 2 * padding
                padding: Theme.tight
                margins: Theme.gap
                modal: true
                dim: false
                focus: true
                visible: true
                onOpened: options.positionViewAtIndex(options.currentIndex, ListView.Contain)
                onClosed: control.widget?.Hide()

                background: Card {
                }
                contentItem: ScrollList {
                    id: options

                    focus: true
                    spacing: 0
                    model: control.widget?.items ?? []
                    currentIndex: control.widget?.value ?? 0
                    highlightMoveDuration: 0

                    delegate: ListRow {
                        required property int index
                        required property var modelData

                        objectName: "Item " + index + (text === "" ? "" : ": " + text)
                        width: options.rowWidth
                        text: modelData.text
                        picture: modelData.image
                        selected: index === control.widget?.value
                        color: selected ? Theme.brandTint : ListView.isCurrentItem ? Theme.mist : "transparent"
                        onHoveredChanged: {
                            if (hovered)
                                options.currentIndex = index;
                        }
                        onClicked: control.widget.Select(index)
                    }
                }
            }
        }
    }
}
