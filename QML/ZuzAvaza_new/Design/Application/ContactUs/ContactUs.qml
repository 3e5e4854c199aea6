import QtQuick 2.12
import DKQML 1.0
import "../Setting"

// After-sales note.
SettingListPage {
    id: page
    objectName: "ContactUs"
    title: qsTr("售后")
    parentPage: "qrc:/ZuzAvaza_new/Design/Application/ApplicationDesigner.qml"

    Rectangle {
        objectName: "note"
        width: page.list.width
        height: page.list.height
        color: "#000e33"
        Text {
            anchors.fill: parent
            anchors.margins: 30 * DKStyle.dShowRatio_Min
            text: qsTr("如需进一步帮助，请立即联系离您最近的授权经销商，或发送邮件至 service@pressdeck.com 与工厂联系。")
            color: "white"
            wrapMode: Text.Wrap
            font.family: DKStyle.fontFamily
            font.pixelSize: 28 * DKStyle.dShowRatio_Min
            fontSizeMode: Text.Fit
            minimumPixelSize: 12
            verticalAlignment: Text.AlignVCenter
        }
    }
}
