import QtQuick
import QtQuick.Layouts
import Zavvo.Ui

Item {
    id: view

    required property var controller

    ColumnLayout {
        anchors.fill: parent
        visible: view.controller.canJoin
        spacing: Theme.spacing

        Paragraph {
            Layout.fillWidth: true
            font: Theme.small
            color: Theme.soft
            text: qsTrId("dsc_classes")
        }
        ScrollColumn {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.tight

            Choice {
                objectName: "noClass"
                text: qsTrId("lbl_no_class")
                widget: view.controller.defaultClass
            }
            Repeater {
                model: view.controller.classItems

                RowLayout {
                    id: row

                    required property var item

                    objectName: "class " + (item?.text ?? "")
                    spacing: Theme.tight

                    Choice {
                        objectName: "choose"
                        opacity: 1
                        widget: row.item
                    }
                    Button {
                        objectName: "rename"
                        visible: view.controller.editMode
                        glyph: "edit"
                        tip: qsTrId("btn_rename_class")
                        onClicked: view.controller.EditClass(row.item)
                    }
                    Button {
                        objectName: "delete"
                        visible: view.controller.editMode
                        glyph: "delete_outline"
                        iconColor: Theme.danger
                        tip: qsTrId("btn_delete")
                        onClicked: view.controller.DeleteClass(row.item)
                    }
                }
            }
        }
        Label {
            Layout.fillWidth: true
            visible: view.controller.renamed !== ""
            text: qsTrId("lbl_new_name_for") + " " + view.controller.renamed
        }
        TextField {
            id: name

            objectName: "className"
            Layout.fillWidth: true
            visible: view.controller.naming
            placeholderText: qsTrId("lbl_class_name")
            onAccepted: view.controller.SaveClick(text)
            onVisibleChanged: {
                focus = false;
                if (visible) {
                    forceActiveFocus();
                    selectAll();
                }
            }
        }
        RowLayout {
            visible: view.controller.naming
            spacing: Theme.gap

            Button {
                objectName: "cancel"
                Layout.fillWidth: true
                text: qsTrId("btn_cancel")
                cancels: true
                onClicked: view.controller.CancelClick()
            }
            Button {
                objectName: "save"
                Layout.fillWidth: true
                kind: Button.Main
                text: qsTrId("btn_save")
                enabled: name.text !== ""
                onClicked: view.controller.SaveClick(name.text)
            }
        }
        RowLayout {
            visible: !view.controller.naming
            spacing: Theme.gap

            Button {
                objectName: "newClass"
                Layout.fillWidth: true
                kind: Button.Tinted
                glyph: "add"
                text: qsTrId("btn_new_class")
                onClicked: view.controller.CreateNewClick()
            }
            Button {
                objectName: "edit"
                enabled: view.controller.classItems.count > 0
                text: qsTrId(view.controller.editMode ? "lbl_done" : "btn_edit_class")
                onClicked: view.controller.EditClick()
            }
        }
    }
    EmptyHint {
        visible: !view.controller.canJoin
        glyph: "category"
        text: qsTrId("dsc_member_of_group")
    }

    component Choice: ListRow {
        Layout.fillWidth: true
        glyph: selected ? "radio_button_checked" : "radio_button_unchecked"
        Accessible.role: Accessible.RadioButton
    }
}
