import QtQuick 2.12
import DKQML 1.0

// One alarm or status panel: darkens the whole window, takes every touch and
// shows a framed 640 x 400 box in the middle.
Rectangle {
    id: panel

    default property alias content: box.data
    property bool framed: true

    signal tapped()

    anchors.fill: parent
    color: DKStyle.shade
    visible: false

    MouseArea {
        anchors.fill: parent
        onClicked: panel.tapped()
        // Keep the wheel from the page underneath as well.
        onWheel: wheel.accepted = true
    }

    Rectangle {
        id: box
        anchors.centerIn: parent
        width: 640 * DKStyle.dShowRatio_W
        height: 400 * DKStyle.dShowRatio_H
        radius: 16 * DKStyle.dShowRatio_Min
        color: panel.framed ? DKStyle.panel : "transparent"
        border.color: panel.framed ? DKStyle.frame : "transparent"
        border.width: 3
    }
}
