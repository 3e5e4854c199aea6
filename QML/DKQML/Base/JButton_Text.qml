import QtQuick 2.12
import DKQML 1.0
import "../Function"

// Rounded text button. font_pSize is in design pixels and scales with the screen.
Rectangle {
    id: root

    property string btn_text: ""
    property color bkcolor: "#99c5ff"
    property color border_color: "#67a0ff"
    property real font_pSize: 18
    property color tag_color: "white"
    property bool isUsebkColorAsEnterColor: false
    property bool font_bold: false
    readonly property bool isPressed: tap.pressed
    property alias textItem: label
    property alias mouseArea: tap
    // Without a double-tap action a tap acts on its release (no tap window).
    property alias tapAtOnce: tap.tapAtOnce

    signal click()
    signal doubleclick()
    signal buttonUp()
    signal press()
    signal release()

    implicitWidth: 120 * DKStyle.dShowRatio_W
    implicitHeight: 50 * DKStyle.dShowRatio_H
    radius: height / 2
    // Buttons that keep their ground show a press on it, at once.
    color: isUsebkColorAsEnterColor ? (tap.pressed ? DKStyle.accent : bkcolor)
                                    : (tap.containsMouse ? "#ff8800" : bkcolor)
    border.color: border_color
    border.width: 1

    Text {
        id: label
        anchors.fill: parent
        anchors.margins: 4 * DKStyle.dShowRatio_Min
        text: root.btn_text
        color: tap.pressed ? (root.isUsebkColorAsEnterColor ? "white" : DKStyle.pressed) : root.tag_color
        font.family: DKStyle.fontFamily
        font.pixelSize: Math.max(1, root.font_pSize * DKStyle.dShowRatio_Min)
        font.bold: root.font_bold
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    TapArea {
        id: tap
        anchors.fill: parent
        onClick: root.click()
        onDoubleclick: root.doubleclick()
        onButtonUp: root.buttonUp()
        onPress: root.press()
        onRelease: root.release()
    }
}
