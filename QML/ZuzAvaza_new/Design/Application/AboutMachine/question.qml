import QtQuick 2.12
import DKQML 1.0
import "../Setting"

// Frequent problems: the alarm codes and what they mean.
SettingCardPage {
    id: page
    objectName: "question"
    title: qsTr("常见问题")
    parentPage: "qrc:/ZuzAvaza_new/Design/Application/AboutMachine/AboutMachine.qml"

    Column {
        x: 20 * DKStyle.dShowRatio_W
        y: 15 * DKStyle.dShowRatio_H
        spacing: 8 * DKStyle.dShowRatio_H
        Repeater {
            model: [
                qsTr("E01:温度控头故障,\n航空插头没插紧或探温棒损坏"),
                qsTr("E02:发热板故障,开机后升温5分钟,温度变化没超过40℃/72°F"),
                qsTr("E05:休眠状态,1小时无任何操作自动进入休眠并停止加热"),
                qsTr("E07:电机过载，驱动器报警")
            ]
            Rectangle {
                objectName: "problem_" + index
                width: page.body.width - 40 * DKStyle.dShowRatio_W
                height: 72 * DKStyle.dShowRatio_H
                radius: 6 * DKStyle.dShowRatio_Min
                color: DKStyle.panel
                // The code is what the operator reads off the panel.
                readonly property int split: modelData.indexOf(":")
                Text {
                    id: code
                    x: 10 * DKStyle.dShowRatio_W
                    width: 70 * DKStyle.dShowRatio_W
                    height: parent.height
                    text: parent.split > 0 ? modelData.substring(0, parent.split) : ""
                    color: "white"
                    font.family: DKStyle.fontFamily
                    font.pixelSize: 24 * DKStyle.dShowRatio_Min
                    font.bold: true
                    verticalAlignment: Text.AlignVCenter
                }
                Text {
                    x: code.x + code.width
                    width: parent.width - x - 10 * DKStyle.dShowRatio_W
                    height: parent.height
                    text: modelData.substring(parent.split + 1)
                    color: "#cae0f9"
                    wrapMode: Text.Wrap
                    font.family: DKStyle.fontFamily
                    font.pixelSize: 20 * DKStyle.dShowRatio_Min
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 10
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }
}
