import QtQuick 2.12

// One alarm or status panel: darkens the whole window, takes every touch and
// shows a framed 640 x 400 box in the middle.
Rectangle {
    id: panel

    default property alias content: box.data
    property bool framed: true

    signal tapped()

    anchors.fill: parent
    color: "#CC000000"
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
        width: 640 * dShowRatio_W
        height: 400 * dShowRatio_H
        radius: 16 * dShowRatio_Min
        color: panel.framed ? "#000e33" : "transparent"
        border.color: panel.framed ? "#3c73b4" : "transparent"
        border.width: 3
    }
}
