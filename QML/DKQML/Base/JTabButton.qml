import QtQuick 2.12
import DKQML 1.0

// A tab of JTabBar; pressing it makes it the bar's current tab.
Rectangle {
    id: root

    readonly property bool isTabButton: true
    property string btn_text: ""
    property bool checked: false
    property color checked_color: (parent && parent.checked_color !== undefined) ? parent.checked_color : DKStyle.accent
    property color uncheckde_color: (parent && parent.uncheckde_color !== undefined) ? parent.uncheckde_color : DKStyle.key
    property color tag_color: "white"
    property real font_pSize: 18

    signal click()

    implicitWidth: 120 * DKStyle.dShowRatio_W
    implicitHeight: 50 * DKStyle.dShowRatio_H
    radius: 6 * DKStyle.dShowRatio_Min
    color: checked ? checked_color : uncheckde_color

    Text {
        anchors.fill: parent
        text: root.btn_text
        color: area.pressed ? DKStyle.pressed : root.tag_color
        font.family: DKStyle.fontFamily
        font.pixelSize: Math.max(1, root.font_pSize * DKStyle.dShowRatio_Min)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onPressed: {
            DKClick.press()
            if (root.parent && root.parent.indexOfTab !== undefined) {
                var i = root.parent.indexOfTab(root)
                if (i >= 0) {
                    if (root.parent.currentIndex === i)
                        root.parent.select(i)
                    else
                        root.parent.currentIndex = i
                }
            }
            root.click()
        }
        onReleased: DKClick.release()
    }
}
