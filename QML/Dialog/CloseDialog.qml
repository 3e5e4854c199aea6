import QtQuick 2.12
import DKQML 1.0
import "../Module"

// Asked when the window is to be closed; "Yes" ends the program.
Item {
    id: dialog

    property string component_src: ""
    property var input_para: ({})

    function close_box() {
        component_src = ""
        dialog.visible = false
        dialog.destroy()
    }

    function quit_program() {
        pressdeck.exitSoft()
        Qt.quit()
    }

    width: 800 * DKStyle.dShowRatio_W
    height: 480 * DKStyle.dShowRatio_H

    MouseArea {
        anchors.fill: parent
    }

    Rectangle {
        anchors.centerIn: parent
        width: 350 * DKStyle.dShowRatio_W
        height: 200 * DKStyle.dShowRatio_H
        color: "white"
        radius: 20 * DKStyle.dShowRatio_H
        border.color: "lightgray"
        border.width: 1

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 40 * DKStyle.dShowRatio_H
            text: qsTr("Would you like to quit?")
            color: "black"
            font.family: DKStyle.fontFamily
            font.pointSize: Math.max(1, 13.5 * DKStyle.dShowRatio_Min)
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 30 * DKStyle.dShowRatio_H
            spacing: 40 * DKStyle.dShowRatio_W

            KeyCap {
                objectName: "button_cancel"
                width: 100 * DKStyle.dShowRatio_W
                height: 45 * DKStyle.dShowRatio_H
                ground: "#e0e0e0"
                radius: 6 * DKStyle.dShowRatio_Min
                textColor: "black"
                textSize: 18
                label: qsTr("Cancel")
                onTapped: dialog.close_box()
            }
            KeyCap {
                objectName: "button_yes"
                width: 100 * DKStyle.dShowRatio_W
                height: 45 * DKStyle.dShowRatio_H
                ground: DKStyle.accent
                radius: 6 * DKStyle.dShowRatio_Min
                textColor: "white"
                textSize: 18
                label: qsTr("Yes")
                onTapped: dialog.quit_program()
            }
        }
    }
}
