import QtQuick 2.12
import DKQML 1.0

// A label and a value; with para_name the value is a key of the global store.
Item {
    id: root

    property string tag: ""
    property real tag_width: 100 * DKStyle.dShowRatio_W
    property color tag_color: "white"
    property string value: ""
    property color value_color: "white"
    property string value_align: "center"
    property real text_size: 16
    property string para_name: ""
    property alias textl: left
    property alias textr: right

    function refresh() {
        if (para_name !== "")
            value = cpp_para.try_get_para(para_name, "0")
    }

    function alignment(a) {
        if (a === "left")
            return Text.AlignLeft
        if (a === "right")
            return Text.AlignRight
        return Text.AlignHCenter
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

    implicitWidth: 300 * DKStyle.dShowRatio_W
    implicitHeight: 40 * DKStyle.dShowRatio_H

    Text {
        id: left
        width: root.tag === "" ? 0 : root.tag_width
        height: parent.height
        text: root.tag
        color: root.tag_color
        font.family: DKStyle.fontFamily
        font.pointSize: Math.max(1, root.text_size * 0.75 * DKStyle.dShowRatio_Min)
        lineHeight: 0.7
        wrapMode: Text.WordWrap
        verticalAlignment: Text.AlignVCenter
    }

    Text {
        id: right
        x: left.width
        width: parent.width - left.width
        height: parent.height
        text: root.value
        color: root.value_color
        font.family: DKStyle.fontFamily
        font.pointSize: Math.max(1, root.text_size * 0.75 * DKStyle.dShowRatio_Min)
        lineHeight: 0.7
        wrapMode: Text.WordWrap
        horizontalAlignment: root.alignment(root.value_align)
        verticalAlignment: Text.AlignVCenter
    }
}
