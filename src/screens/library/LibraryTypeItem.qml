import QtQuick
import Zavvo.Ui

// A type of the library's column, and its categories while it is unfolded.
Column {
    id: item

    required property var group
    required property var holder
    // The one that the grid shows, of whichever type is on.
    required property string category
    readonly property bool on: holder.current === group.type

    enabled: holder.lock.length === 0 || holder.lock.includes(group.type)
    opacity: enabled ? 1 : Theme.disabledOpacity

    ListRow {
        objectName: "type " + item.group.type
        width: parent.width
        horizontalPadding: Theme.gap
        glyph: item.group.glyph
        iconColor: item.on ? Theme.brand : Theme.soft
        text: qsTrId(item.group.labelKey)
        wraps: true
        detail: item.group.count
        selected: item.on && item.category === ""
        sound: Sounds.TypeChosen
        onClicked: item.holder.OnToggleClicked(item.group.type)
    }
    Repeater {
        model: item.on && item.holder.opened ? item.group.categories : []

        ListRow {
            required property var modelData

            objectName: "category " + modelData.name
            width: item.width
            leftPadding: Theme.icon + 2 * Theme.gap
            rightPadding: Theme.gap
            font: Theme.small
            text: qsTrId(modelData.name)
            wraps: true
            textColor: selected ? Theme.brand : Theme.soft
            detail: modelData.count
            selected: item.category === modelData.name
            sound: Sounds.CategoryToggled
            onClicked: item.holder.OnCategoryClicked(modelData.name)
        }
    }
}
