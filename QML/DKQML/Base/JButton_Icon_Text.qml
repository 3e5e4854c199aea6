import QtQuick 2.12
import DKQML 1.0

// Picture button with a label under the picture (tag_posi_type 0) or over its
// upper part (1). Acts on press.
Item {
    id: root

    property url icon_src: ""
    property url icon_src_checked: ""
    property string tag: ""
    property int tag_posi_type: 0
    property bool checkable: false
    property bool checked: false
    property color tag_color: "white"
    property real font_pSize: 16
    property real labelHeight: tag === "" ? 0 : 30 * DKStyle.dShowRatio_H
    property alias lbname: label
    property alias mouseArea: area
    readonly property bool isPressed: area.pressed

    signal click()
    // The state the button takes with this tap.
    signal click_checked(bool checked)
    signal press()
    signal release()

    implicitWidth: 100 * DKStyle.dShowRatio_W
    implicitHeight: 100 * DKStyle.dShowRatio_H

    Image {
        id: picture
        width: parent.width
        height: root.tag_posi_type === 0 ? parent.height - root.labelHeight : parent.height
        source: (area.pressed || root.checked) && root.icon_src_checked != "" ? root.icon_src_checked : root.icon_src
        fillMode: Image.PreserveAspectFit
        scale: area.pressed ? 0.9 : (area.containsMouse ? 1.2 : 1.0)
    }

    Text {
        id: label
        width: parent.width
        height: root.labelHeight
        y: root.tag_posi_type === 0 ? picture.height : 0
        text: root.tag
        color: root.tag_color
        font.family: DKStyle.fontFamily
        font.pixelSize: Math.max(1, root.font_pSize * DKStyle.dShowRatio_Min)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onPressed: {
            DKClick.press()
            if (root.checkable)
                root.click_checked(!root.checked)
            else
                root.click()
            root.press()
        }
        onReleased: {
            DKClick.release()
            if (root.checkable)
                root.checked = !root.checked
            root.release()
        }
    }
}
