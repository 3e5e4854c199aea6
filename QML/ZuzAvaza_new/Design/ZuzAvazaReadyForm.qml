import QtQuick 2.12
import DKQML 1.0

// Full-window "preparing" panel while the controller reports it.
Rectangle {
    id: ready

    property string component_src
    property var input_para
    property bool bShow: false

    anchors.fill: parent
    color: DKStyle.shade
    visible: bShow

    Connections {
        target: cpp_signal
        onUpdate_zuzavaza_ReadyForm: ready.bShow = bShow
    }

    MouseArea {
        anchors.fill: parent
        onWheel: wheel.accepted = true
    }
    Text {
        font.family: DKStyle.fontFamily
        objectName: "readyText"
        anchors.centerIn: parent
        width: parent.width - 40 * DKStyle.dShowRatio_W
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 12
        text: qsTr("准备中")
        color: "white"
        font.pixelSize: 80 * DKStyle.dShowRatio_Min
        font.bold: true
    }
}
