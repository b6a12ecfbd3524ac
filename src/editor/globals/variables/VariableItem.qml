import QtQuick
import QtQuick.Layouts
import Zavvo.Ui

ColumnLayout {
    id: row

    required property var controller

    objectName: "variable " + controller.name
    spacing: Theme.gap

    RowLayout {
        spacing: Theme.tight

        ListRow {
            objectName: "fold"
            Layout.fillWidth: true
            rightPadding: Theme.icon + Theme.spacing
            color: Theme.mist
            font: Theme.strong
            glyph: ["tag", "timer", "place", "rotate_right", "text_fields"][row.controller.paramType]
            iconColor: Theme.brand
            text: row.controller.name
            Accessible.description: qsTrId(row.controller.isCollapsed ? "btn_unfold_variable" : "btn_fold_variable")
            onClicked: row.controller.CollapseUnCollapse()

            Icon {
                x: parent.width - width - Theme.gap
                height: parent.height
                glyph: row.controller.isCollapsed ? "expand_more" : "expand_less"
                color: Theme.soft
            }
        }
        Button {
            objectName: "rename"
            visible: row.controller.editMode
            glyph: "edit"
            tip: qsTrId("btn_rename_variable")
            onClicked: row.controller.EditClick()
        }
        Button {
            objectName: "delete"
            visible: row.controller.editMode
            glyph: "delete_outline"
            iconColor: Theme.danger
            tip: qsTrId("btn_delete")
            onClicked: row.controller.DeleteClick()
        }
    }
    WidgetRows {
        Layout.leftMargin: Theme.spacing
        Layout.bottomMargin: Theme.gap
        visible: !row.controller.isCollapsed
        model: row.controller.fields
    }
}
