import QtQuick 2.12

// Countdown digits of one station; a tap opens the time page.
Item {
    id: counter

    property string text
    property string label
    property real digitSize: 110

    signal tapped()

    Text {
        anchors.left: parent.left
        anchors.leftMargin: 14 * dShowRatio_W
        anchors.verticalCenter: parent.verticalCenter
        visible: counter.label !== ""
        text: counter.label
        color: "#80BAFF"
        font.pixelSize: 26 * dShowRatio_Min
    }
    Text {
        objectName: "digits"
        anchors.centerIn: parent
        text: counter.text
        color: "#2a9dff"
        style: Text.Raised
        styleColor: "#0a1a4a"
        font.pixelSize: counter.digitSize
        font.bold: true
    }
    ZuzAvazaTouch {
        anchors.fill: parent
        onClicked: counter.tapped()
    }
}
