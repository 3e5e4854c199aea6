import QtQuick 2.12
import DKQML 1.0
import "../Setting"

// Import of materials: the material files on the USB disk, picked by tapping.
SettingListPage {
    id: page
    objectName: "UsbImport"
    title: qsTr("导入材质")
    parentPage: "qrc:/ZuzAvaza_new/Design/Application/UsbView/UsbView.qml"

    property alias importer: importState

    UsbImportState {
        id: importState
    }
    Component.onCompleted: importState.refresh()

    Row {
        id: buttons
        spacing: 15 * DKStyle.dShowRatio_W
        Repeater {
            model: [
                { name: "pickAll", text: qsTr("全选") },
                { name: "refresh", text: qsTr("刷新") },
                { name: "importPicked", text: qsTr("导入") }
            ]
            JButton_Text {
                objectName: modelData.name
                width: 250 * DKStyle.dShowRatio_W
                height: 70 * DKStyle.dShowRatio_H
                btn_text: modelData.name === "importPicked" && importState.count > 0
                          ? modelData.text + " (" + importState.count + ")" : modelData.text
                bkcolor: DKStyle.key
                border_color: DKStyle.frame
                font_pSize: 24
                opacity: modelData.name === "importPicked" && importState.count === 0 ? 0.5 : 1
                onClick: importState[modelData.name]()
            }
        }
    }

    Item {
        width: 780 * DKStyle.dShowRatio_W
        height: page.list.height - buttons.height - page.column.spacing

        Text {
            objectName: "empty"
            anchors.fill: parent
            visible: importState.files.length === 0
            text: importState.found ? qsTr("U盘中没有材质文件") : qsTr("未找到U盘")
            color: "white"
            font.family: DKStyle.fontFamily
            font.pixelSize: 24 * DKStyle.dShowRatio_Min
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        ListView {
            objectName: "files"
            anchors.fill: parent
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: importState.files
            delegate: Rectangle {
                objectName: "row_" + index
                property string file: modelData
                readonly property bool picked: importState.isPicked(modelData)
                width: 780 * DKStyle.dShowRatio_W
                height: 80 * DKStyle.dShowRatio_H
                color: picked ? DKStyle.accent : DKStyle.panel
                border.color: DKStyle.frame
                border.width: 1
                Image {
                    id: icon
                    x: 15 * DKStyle.dShowRatio_W
                    anchors.verticalCenter: parent.verticalCenter
                    width: 56 * DKStyle.dShowRatio_Min
                    height: width
                    source: "qrc:/ZuzAvaza_new/Image/自定义材料.png"
                    fillMode: Image.PreserveAspectFit
                }
                Text {
                    x: icon.x + icon.width + 15 * DKStyle.dShowRatio_W
                    width: tick.x - x - 15 * DKStyle.dShowRatio_W
                    height: parent.height
                    text: modelData
                    // Shown as it is: a name never becomes markup.
                    textFormat: Text.PlainText
                    elide: Text.ElideMiddle
                    maximumLineCount: 1
                    color: "white"
                    font.family: DKStyle.fontFamily
                    font.pixelSize: 24 * DKStyle.dShowRatio_Min
                    verticalAlignment: Text.AlignVCenter
                }
                Image {
                    id: tick
                    objectName: "tick"
                    anchors.right: parent.right
                    anchors.rightMargin: 20 * DKStyle.dShowRatio_W
                    anchors.verticalCenter: parent.verticalCenter
                    width: 44 * DKStyle.dShowRatio_Min
                    height: width
                    visible: parent.picked
                    source: "qrc:/ZuzAvaza_new/Image/tick.png"
                    fillMode: Image.PreserveAspectFit
                }
                MouseArea {
                    anchors.fill: parent
                    onPressed: DKClick.press()
                    onReleased: DKClick.release()
                    onClicked: importState.toggle(modelData)
                }
            }
        }
    }
}
