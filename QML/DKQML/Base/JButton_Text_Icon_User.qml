import QtQuick 2.12
import DKQML 1.0

// Text button with a picture at its left; a press held for a second emits presslong.
JButton_Text {
    id: root

    property url btn_icon: ""

    signal presslong()

    mouseArea.longPressEnabled: true
    textItem.anchors.leftMargin: height + 8 * DKStyle.dShowRatio_W

    Connections {
        target: root.mouseArea
        onPresslong: root.presslong()
    }

    Image {
        x: 8 * DKStyle.dShowRatio_W
        anchors.verticalCenter: parent.verticalCenter
        width: root.height - 16 * DKStyle.dShowRatio_H
        height: width
        source: root.btn_icon
        fillMode: Image.PreserveAspectFit
        visible: root.btn_icon != ""
    }
}
