import QtQuick 2.12
import DKQML 1.0

// One key of the numeric pad: a button picture with a label or an icon.
// Sends the key click on press and release.
Item {
    id: key

    property string label: ""
    property string icon: ""
    property bool red: false
    // Work-screen pages: a pressed label turns green and moves to the left edge.
    property bool pressedShift: false
    property real ratio: 1.0

    signal clicked()

    Image {
        anchors.fill: parent
        anchors.margins: 3 * key.ratio
        source: "qrc:/ZuzAvaza_new/Image/键盘按钮.png"
        fillMode: Image.Stretch
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 6 * key.ratio
        visible: key.red
        color: DKStyle.danger
        radius: 6 * key.ratio
    }
    Image {
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height) * 0.55
        height: width
        visible: key.icon !== ""
        source: key.icon
        fillMode: Image.PreserveAspectFit
    }
    Text {
        id: text
        anchors.fill: parent
        anchors.leftMargin: 12 * key.ratio
        text: key.label
        visible: key.label !== ""
        color: area.pressed && key.pressedShift ? "#00ff00" : "white"
        font.family: DKStyle.fontFamily
        font.bold: true
        font.pixelSize: (area.pressed ? 60 : (area.wasPressed ? 40 : 35)) * key.ratio
        horizontalAlignment: area.pressed && key.pressedShift ? Text.AlignLeft : Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    MouseArea {
        id: area
        property bool wasPressed: false
        anchors.fill: parent
        onPressed: {
            wasPressed = true
            DKClick.press()
        }
        onReleased: DKClick.release()
        onClicked: key.clicked()
    }
}
