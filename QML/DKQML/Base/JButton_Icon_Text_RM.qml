import QtQuick 2.12
import DKQML 1.0
import "../Tool/TapRules.js" as TapRules

// Picture button acting on release. With useRMrect a press held for a second
// shows a remove badge; a press on the badge emits pressrm, a press elsewhere
// hides it again and acts on its release. A press that turns into a drag never acts.
Item {
    id: root

    property url icon_src: ""
    property url icon_src_checked: ""
    property string tag: ""
    property int tag_posi_type: 0
    property bool checkable: false
    property bool checked: false
    property bool useRMrect: false
    property bool showRM: false
    property color tag_color: "white"
    property real font_pSize: 16
    property real labelHeight: tag === "" ? 0 : 30 * DKStyle.dShowRatio_H
    property alias lbname: label
    property alias mouseArea: area
    readonly property bool isPressed: area.pressed
    property bool ignoreRelease: false
    // The finger moved beyond a few pixels since the press.
    property bool dragged: false
    property real pressX: 0
    property real pressY: 0

    signal click()
    signal click_checked(bool checked)
    signal press()
    signal release()
    signal pressrm()

    implicitWidth: 100 * DKStyle.dShowRatio_W
    implicitHeight: 100 * DKStyle.dShowRatio_H

    Image {
        id: picture
        width: parent.width
        height: root.tag_posi_type === 0 ? parent.height - root.labelHeight : parent.height
        source: (area.pressed || root.checked) && root.icon_src_checked != "" ? root.icon_src_checked : root.icon_src
        fillMode: Image.PreserveAspectFit
        scale: area.pressed && !root.showRM ? 0.9 : (area.containsMouse ? 1.2 : 1.0)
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

    Rectangle {
        id: badge
        objectName: "rmBadge"
        visible: root.showRM
        width: Math.min(picture.width, picture.height) * 0.35
        height: width
        anchors.top: picture.top
        anchors.right: picture.right
        color: DKStyle.shade
        radius: 4 * DKStyle.dShowRatio_Min

        Image {
            anchors.fill: parent
            anchors.margins: parent.width * 0.1
            source: "qrc:/ZuzAvaza_new/Image/关闭_check.png"
            fillMode: Image.PreserveAspectFit
        }
    }

    Timer {
        id: holdTimer
        interval: 1000
        onTriggered: {
            if (area.pressed) {
                root.showRM = true
                root.ignoreRelease = true
            }
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onPressed: {
            DKClick.press()
            root.dragged = false
            root.pressX = mouse.x
            root.pressY = mouse.y
            if (root.showRM) {
                var p = mapToItem(badge, mouse.x, mouse.y)
                if (p.x >= 0 && p.y >= 0 && p.x <= badge.width && p.y <= badge.height) {
                    root.pressrm()
                    root.ignoreRelease = true
                    return
                }
                // A press elsewhere hides the badge; its release is a normal tap.
                root.showRM = false
            }
            root.ignoreRelease = false
            if (root.useRMrect)
                holdTimer.restart()
            else
                root.click()
            root.press()
        }
        onPositionChanged: {
            if (pressed && !root.dragged && TapRules.isDrag(mouse.x - root.pressX, mouse.y - root.pressY)) {
                root.dragged = true
                holdTimer.stop()
            }
        }
        // A list that takes over the drag takes the press with it.
        onCanceled: {
            DKClick.release()
            holdTimer.stop()
            root.ignoreRelease = false
        }
        onReleased: {
            DKClick.release()
            holdTimer.stop()
            // A hold or a drag ends in a release that is no tap.
            if (root.ignoreRelease || root.dragged) {
                root.ignoreRelease = false
                return
            }
            if (root.useRMrect) {
                if (root.checkable) {
                    root.checked = !root.checked
                    root.click_checked(root.checked)
                } else {
                    root.click()
                }
            } else if (root.checkable) {
                root.checked = !root.checked
            }
            root.release()
        }
    }
}
