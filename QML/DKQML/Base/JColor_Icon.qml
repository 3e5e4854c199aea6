import QtQuick 2.12
import QtQuick.Controls 2.5
import QtGraphicalEffects 1.12
import DKQML 1.0

// A picture tinted with one colour. Without a shader-capable scene graph the
// picture is shown as drawn.
Item {
    id: root

    property url icon_src: ""
    property url icon_src_checked: ""
    property color icon_normal_color: DKStyle.label
    property color icon_checked_color: DKStyle.label
    property real offset: 0
    property string tips: ""
    property bool checkable: false
    property bool checked: false
    property alias mouseArea: area
    readonly property bool isPressed: area.pressed

    signal press()
    signal release()
    signal click()
    signal doubleclick()

    implicitWidth: 60 * DKStyle.dShowRatio_W
    implicitHeight: 60 * DKStyle.dShowRatio_H

    Rectangle {
        anchors.fill: parent
        radius: 6 * DKStyle.dShowRatio_Min
        color: area.containsMouse ? "#559ac6ff" : "transparent"
    }

    Item {
        id: holder
        anchors.fill: parent
        anchors.margins: root.offset
        scale: area.pressed ? 0.6 : 1.0

        Image {
            id: picture
            anchors.fill: parent
            source: (area.pressed || root.checked) && root.icon_src_checked != "" ? root.icon_src_checked : root.icon_src
            fillMode: Image.PreserveAspectFit
            visible: GraphicsInfo.api === GraphicsInfo.Software
        }
        ColorOverlay {
            anchors.fill: picture
            source: picture
            color: (area.pressed || root.checked) ? root.icon_checked_color : root.icon_normal_color
            visible: !picture.visible
        }
    }

    ToolTip.visible: root.tips !== "" && area.containsMouse
    ToolTip.text: root.tips

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onPressed: {
            DKClick.press()
            root.press()
        }
        onReleased: {
            DKClick.release()
            root.release()
        }
        onClicked: {
            if (root.checkable)
                root.checked = !root.checked
            root.click()
        }
        onDoubleClicked: root.doubleclick()
    }
}
