import QtQuick 2.12
import DKQML 1.0
import "../Setting"

// USB disk: the update and transfer buttons and the disk's folders and files.
SettingListPage {
    id: page
    objectName: "UsbView"
    title: qsTr("U盘文件")
    parentPage: "qrc:/ZuzAvaza_new/Design/Application/ApplicationDesigner.qml"

    property alias usb: usb

    UsbState {
        id: usb
    }
    Component.onCompleted: usb.refresh()

    Grid {
        id: buttons
        columns: 3
        spacing: 15 * DKStyle.dShowRatio_W
        rowSpacing: page.column.spacing
        Repeater {
            model: [
                { name: "updateSoftware", text: qsTr("升级软件") },
                { name: "refresh", text: qsTr("刷新") },
                { name: "updateLanguage", text: qsTr("更新语言包") },
                { name: "exportProduction", text: qsTr("导出产量") },
                { name: "exportMaterials", text: qsTr("导出材质") },
                { name: "importMaterials", text: qsTr("导入材质") },
                { name: "exportEvents", text: qsTr("导出事件") }
            ]
            JButton_Text {
                objectName: modelData.name
                width: 250 * DKStyle.dShowRatio_W
                height: 70 * DKStyle.dShowRatio_H
                btn_text: modelData.text
                bkcolor: DKStyle.key
                border_color: DKStyle.frame
                font_pSize: 24
                onClick: usb[modelData.name]()
            }
        }
    }

    Item {
        width: 780 * DKStyle.dShowRatio_W
        height: page.list.height - buttons.height - page.column.spacing

        Text {
            objectName: "noStick"
            anchors.fill: parent
            visible: !usb.found
            text: qsTr("未找到U盘")
            color: "white"
            font.family: DKStyle.fontFamily
            font.pixelSize: 24 * DKStyle.dShowRatio_Min
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        // Only the rows on screen are made: a stick may hold thousands of names.
        ListView {
            id: files
            objectName: "files"
            anchors.fill: parent
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: usb.rows
            delegate: Rectangle {
                objectName: "row_" + index
                property var row: modelData
                width: 780 * DKStyle.dShowRatio_W
                height: 80 * DKStyle.dShowRatio_H
                color: DKStyle.panel
                border.color: DKStyle.frame
                border.width: 1
                Image {
                    id: icon
                    x: 15 * DKStyle.dShowRatio_W
                    anchors.verticalCenter: parent.verticalCenter
                    width: 56 * DKStyle.dShowRatio_Min
                    height: width
                    source: "qrc:/ZuzAvaza_new/Image/" + modelData.icon
                    fillMode: Image.PreserveAspectFit
                }
                Text {
                    x: icon.x + icon.width + 15 * DKStyle.dShowRatio_W
                    width: parent.width - x - 15 * DKStyle.dShowRatio_W
                    height: parent.height
                    text: modelData.name
                    // Shown as it is: a name never becomes markup.
                    textFormat: Text.PlainText
                    elide: Text.ElideMiddle
                    maximumLineCount: 1
                    color: "white"
                    font.family: DKStyle.fontFamily
                    font.pixelSize: 24 * DKStyle.dShowRatio_Min
                    verticalAlignment: Text.AlignVCenter
                }
                MouseArea {
                    anchors.fill: parent
                    onPressed: DKClick.press()
                    onReleased: DKClick.release()
                    onClicked: usb.open(modelData)
                }
            }
        }
    }
}
