import QtQuick 2.12
import DKQML 1.0
import "../Module"

// Message box: the stored message and one confirm button. It sends nothing.
Rectangle {
    id: box

    property string component_src: ""
    property var input_para: ({})
    // Read with the message; not shown.
    property string title: cpp_para.try_get_para("m_strMessageTitle", "")
    property string info: cpp_para.try_get_para("m_strMessageInfo", "")

    function close_box() {
        component_src = ""
        box.visible = false
        box.destroy()
        DKMessage.closed()
    }

    width: 800 * DKStyle.dShowRatio_W
    height: 480 * DKStyle.dShowRatio_H
    color: DKStyle.shade

    MouseArea {
        anchors.fill: parent
    }

    Item {
        id: panel
        anchors.centerIn: parent
        width: 450 * DKStyle.dShowRatio_W
        height: 300 * DKStyle.dShowRatio_H

        Image {
            anchors.fill: parent
            source: "qrc:/ZuzAvaza_new/Image/大按钮底框.png"
            fillMode: Image.Stretch
        }

        Text {
            objectName: "messageText"
            x: 25 * DKStyle.dShowRatio_W
            y: 20 * DKStyle.dShowRatio_H
            width: 400 * DKStyle.dShowRatio_W
            height: 190 * DKStyle.dShowRatio_H
            text: box.info
            color: "yellow"
            font.family: DKStyle.fontFamily
            font.pixelSize: Math.max(1, 20 * DKStyle.dShowRatio_Min)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
        }

        KeyCap {
            objectName: "button_ok"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20 * DKStyle.dShowRatio_H
            width: 180 * DKStyle.dShowRatio_W
            height: 50 * DKStyle.dShowRatio_H
            picture: "qrc:/ZuzAvaza_new/Image/大按钮底框.png"
            label: qsTr("确认")
            textSize: 18
            onTapped: box.close_box()
        }
    }
}
