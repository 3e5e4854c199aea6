import QtQuick 2.12
import DKQML 1.0

// Square check box with a label; with para_name it is bound to "1"/"0" in the global store.
Item {
    id: root

    property string tag: ""
    property string para_name: ""
    property color rect_color: DKStyle.accent
    property color innerBorder_color: DKStyle.frame
    property color border_color: DKStyle.frame
    property color ground_color: "white"
    property color tag_color: "white"
    property real font_pSize: 20
    property alias check_box: box
    property alias checked: box.checked

    signal click(bool checked)

    function set_check(b) {
        box.checked = b
    }

    function refresh() {
        if (para_name !== "")
            box.checked = Number(cpp_para.try_get_para(para_name, "0")) === 1
    }

    Component.onCompleted: refresh()

    Connections {
        target: cpp_signal
        onQml_fresh_parameter: root.refresh()
    }
    Connections {
        target: cpp_log
        onQml_fresh_parameter: root.refresh()
    }

    implicitWidth: 200 * DKStyle.dShowRatio_W
    implicitHeight: 45 * DKStyle.dShowRatio_H

    Rectangle {
        id: box

        property bool checked: false

        width: root.height
        height: root.height
        color: root.ground_color
        border.color: root.border_color
        border.width: Math.max(1, 2 * DKStyle.dShowRatio_Min)
        radius: 4 * DKStyle.dShowRatio_Min

        onCheckedChanged: {
            if (root.para_name !== "")
                cpp_para.set_para(root.para_name, checked ? "1" : "0")
        }

        Rectangle {
            anchors.centerIn: parent
            width: parent.width * 0.6
            height: width
            visible: box.checked
            color: root.rect_color
            border.color: root.innerBorder_color
            border.width: Math.max(1, 2 * DKStyle.dShowRatio_Min)
            radius: 2 * DKStyle.dShowRatio_Min
        }
    }

    Text {
        anchors.left: box.right
        anchors.leftMargin: 10 * DKStyle.dShowRatio_W
        anchors.right: parent.right
        height: parent.height
        text: root.tag
        color: root.tag_color
        font.family: DKStyle.fontFamily
        font.pixelSize: Math.max(1, root.font_pSize * DKStyle.dShowRatio_Min)
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    MouseArea {
        anchors.fill: parent
        onPressed: DKClick.press()
        onReleased: DKClick.release()
        onClicked: {
            box.checked = !box.checked
            if (root.para_name !== "")
                cpp_para.set_para(root.para_name, box.checked ? "1" : "0")
            root.click(box.checked)
        }
    }
}
