import QtQuick
import QtQuick.Layouts

Loader {
    id: root

    required property var controller
    readonly property var webView: controller.webView

    active: controller.open

    sourceComponent: Scrim {
        Card {
            id: card

            readonly property bool roomy: width >= Theme.readingWidth

            objectName: "helpContainer"
            anchors.centerIn: parent
            width: Math.min(Theme.readingWidth, parent.width - 2 * Theme.margin)
            height: Math.min(Theme.readingWidth, parent.height - 2 * Theme.margin)
            raised: false

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: Theme.margin
                spacing: Theme.margin

                RowLayout {
                    spacing: Theme.gap

                    Button {
                        objectName: "back"
                        glyph: "arrow_back"
                        tip: qsTrId("btn_help_back")
                        enabled: root.webView.canGoBack
                        onClicked: root.webView.GoBack()
                    }
                    Repeater {
                        model: [["home", "school", "btn_learn", "LoadHome"], ["faq", "help", "btn_help_questions", "LoadFAQ"], ["community", "groups", "btn_help_community", "LoadCommunity"]]

                        Button {
                            required property var modelData

                            objectName: modelData[0]
                            kind: Button.Tinted
                            glyph: modelData[1]
                            text: card.roomy ? qsTrId(modelData[2]) : ""
                            tip: card.roomy ? "" : qsTrId(modelData[2])
                            onClicked: root.controller[modelData[3]]()
                        }
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                    CloseButton {
                        onClicked: root.controller.Close()
                    }
                }
                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.margins: Theme.gap

                    ScrollColumn {
                        id: page

                        anchors.fill: parent
                        visible: !root.webView.loading

                        Paragraph {
                            objectName: "page"
                            text: root.webView.html
                            textFormat: Text.RichText
                            font: Theme.large
                            onTextChanged: page.contentY = 0
                            onLinkActivated: link => root.webView.Load(link)

                            HoverHandler {
                                cursorShape: parent.hoveredLink === "" ? Qt.ArrowCursor : Qt.PointingHandCursor
                            }
                        }
                    }
                    EmptyHint {
                        objectName: "failure"
                        glyph: "cloud_off"
                        text: qsTrId("dsc_no_connection")
                        visible: root.webView.failed && !root.webView.loading
                    }
                    Spinner {
                        objectName: "helpLoading"
                        anchors.centerIn: parent
                        visible: root.webView.loading
                    }
                }
            }
        }
    }
}
