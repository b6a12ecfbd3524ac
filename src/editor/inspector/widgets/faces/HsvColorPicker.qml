import QtQuick
import QtQuick.Layouts
import Zavvo.Ui

ColumnLayout {
    id: picker

    required property var controller

    function pure(hue) {
        return Qt.hsva(hue, 1, 1, 1);
    }

    spacing: 0

    RowLayout {
        spacing: Theme.gap

        ColorPad {
            objectName: "shade"
            Layout.fillWidth: true
            Layout.preferredHeight: 2 * Theme.touch + Theme.gap
            place: Qt.point(picker.controller.saturation, 1 - picker.controller.brightness)
            knobColor: picker.controller.color
            Accessible.name: qsTrId("lbl_color_shade")
            onPicked: (across, down) => picker.controller.PickShade(across, 1 - down)
            onFinished: picker.controller.EndGesture()

            Rectangle {
                anchors.fill: parent
                radius: Theme.radius

                gradient: Gradient {
                    orientation: Gradient.Horizontal

                    GradientStop {
                        position: 0
                        color: Qt.hsva(0, 0, 1, 1)
                    }
                    GradientStop {
                        position: 1
                        color: picker.pure(picker.controller.hue)
                    }
                }
            }
            Rectangle {
                anchors.fill: parent
                radius: Theme.radius
                border.color: Theme.line

                gradient: Gradient {
                    GradientStop {
                        position: 0
                        color: Qt.hsva(0, 0, 0, 0)
                    }
                    GradientStop {
                        position: 1
                        color: Qt.hsva(0, 0, 0, 1)
                    }
                }
            }
        }
        ColumnLayout {
            Layout.fillWidth: false
            Layout.preferredWidth: 2 * Theme.touch
            spacing: Theme.gap

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: Theme.touch
                radius: Theme.radius
                color: picker.controller.color
                border.color: Theme.line
            }
            TextField {
                objectName: "hex"
                Layout.fillWidth: true
                text: picker.controller.hex
                Accessible.name: qsTrId("lbl_color_code")
                onTextEdited: {
                    picker.controller.IsWriting();
                    picker.controller.HexToCol(text);
                }
                onEditingFinished: picker.controller.IsNotWriting()
            }
        }
    }
    ColorPad {
        objectName: "hue"
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.touch
        place: Qt.point(picker.controller.hue, 0.5)
        knobColor: picker.pure(picker.controller.hue)
        Accessible.name: qsTrId("lbl_color_hue")
        onPicked: across => picker.controller.PickHue(across)
        onFinished: picker.controller.EndGesture()

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: Theme.margin
            radius: height / 2

            gradient: Gradient {
                orientation: Gradient.Horizontal

                HueStop {
                    hue: 0
                }
                HueStop {
                    hue: 1 / 6
                }
                HueStop {
                    hue: 2 / 6
                }
                HueStop {
                    hue: 3 / 6
                }
                HueStop {
                    hue: 4 / 6
                }
                HueStop {
                    hue: 5 / 6
                }
                HueStop {
                    hue: 1
                }
            }
        }
    }

    component HueStop: GradientStop {
        property real hue

        position: hue
        color: Qt.hsva(hue, 1, 1, 1)
    }
}
