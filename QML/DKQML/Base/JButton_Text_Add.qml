import QtQuick 2.12
import DKQML 1.0

// Text button with a value box at its right edge showing a key of the global store.
JButton_Text {
    id: root

    property string para_name: ""
    property string value: ""
    property alias valueBox: box

    function refresh() {
        value = para_name === "" ? "" : cpp_para.try_get_para(para_name, "0")
    }

    // With a value box the text moves to the left so that both fit.
    textItem.horizontalAlignment: box.visible ? Text.AlignLeft : Text.AlignHCenter
    textItem.anchors.leftMargin: box.visible ? 20 * DKStyle.dShowRatio_W : 4 * DKStyle.dShowRatio_Min
    textItem.anchors.rightMargin: box.visible ? box.width + box.anchors.rightMargin + 8 * DKStyle.dShowRatio_W
                                              : 4 * DKStyle.dShowRatio_Min

    Component.onCompleted: refresh()

    Connections {
        target: cpp_signal
        onQml_fresh_parameter: root.refresh()
    }
    Connections {
        target: cpp_log
        onQml_fresh_parameter: root.refresh()
    }

    Rectangle {
        id: box
        visible: root.value !== ""
        width: 180 * DKStyle.dShowRatio_W
        height: 45 * DKStyle.dShowRatio_H
        anchors.right: parent.right
        anchors.rightMargin: root.radius > 0 ? Math.min(root.radius, 20 * DKStyle.dShowRatio_W) : 0
        anchors.verticalCenter: parent.verticalCenter
        radius: 6 * DKStyle.dShowRatio_Min
        color: "#344A92"

        Text {
            anchors.fill: parent
            text: root.value
            color: "white"
            font.family: DKStyle.fontFamily
            font.pixelSize: Math.max(1, root.font_pSize * DKStyle.dShowRatio_Min)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }

        MouseArea {
            anchors.fill: parent
            onPressed: DKClick.press()
            onReleased: {
                DKClick.release()
                root.release()
            }
        }
    }
}
