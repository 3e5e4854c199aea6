import QtQuick 2.12
import DKQML 1.0
import "../Module"

// Question box: the stored message with cancel and confirm; confirm sends the
// stored command to the stored module.
Rectangle {
    id: box

    property string component_src: ""
    property var input_para: ({})
    property string title: cpp_para.try_get_para("m_strMessageTitle", "")
    property string info: cpp_para.try_get_para("m_strMessageInfo", "")
    // Taken with the message: a box opened meanwhile may overwrite the keys.
    property string cmd: cpp_para.try_get_para("m_strMessageCmd", "")
    property string cmdTo: cpp_para.try_get_para("m_strMessageCmdTo", "")
    // A screen's own action on confirm, taken once (no binding).
    property var action: null
    Component.onCompleted: action = DKMessage.pendingConfirm
    readonly property bool isModeSelect: title === qsTr("模式选择")

    function close_box() {
        component_src = ""
        box.visible = false
        box.destroy()
    }

    function cancel() {
        if (isModeSelect)
            show_qml("qrc:/ZuzAvaza_new/Design/Application/ProductionCalculate/PlanProdQtySet.qml", m_root)
        close_box()
    }

    function confirm() {
        if (isModeSelect) {
            // Leaving a reached production plan: back to manual counting.
            cpp_para.set_para("m_nUseProductionSet", "0")
            cpp_tool.send_cmd("ZuzAvazaMotion", "Qml##set_production##0")
            cpp_para.set_para("m_nNeedSetPara", "0")
            show_qml("qrc:/ZuzAvaza_new/ZuzAvazaDesigner.qml", m_root)
        }
        if (cmd !== "")
            cpp_tool.send_cmd(cmdTo, cmd)
        var act = action
        action = null
        close_box()
        if (typeof act === "function")
            act()
    }

    width: 800 * DKStyle.dShowRatio_W
    height: 480 * DKStyle.dShowRatio_H
    color: DKStyle.shade

    MouseArea {
        anchors.fill: parent
    }

    Item {
        id: panel
        anchors.centerIn: parent
        width: 450 * DKStyle.dShowRatio_W
        height: 300 * DKStyle.dShowRatio_H

        Image {
            anchors.fill: parent
            source: "qrc:/ZuzAvaza_new/Image/大按钮底框.png"
            fillMode: Image.Stretch
        }

        Text {
            objectName: "messageText"
            x: 25 * DKStyle.dShowRatio_W
            y: 20 * DKStyle.dShowRatio_H
            width: 400 * DKStyle.dShowRatio_W
            height: 190 * DKStyle.dShowRatio_H
            text: box.info
            color: "yellow"
            font.family: DKStyle.fontFamily
            font.pixelSize: Math.max(1, 20 * DKStyle.dShowRatio_Min)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
        }

        KeyCap {
            objectName: "button_cancel"
            x: 40 * DKStyle.dShowRatio_W
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20 * DKStyle.dShowRatio_H
            width: 170 * DKStyle.dShowRatio_W
            height: 50 * DKStyle.dShowRatio_H
            picture: "qrc:/ZuzAvaza_new/Image/大按钮底框.png"
            label: qsTr("取消")
            textSize: 18
            onTapped: box.cancel()
        }

        KeyCap {
            objectName: "button_ok"
            anchors.right: parent.right
            anchors.rightMargin: 40 * DKStyle.dShowRatio_W
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20 * DKStyle.dShowRatio_H
            width: 170 * DKStyle.dShowRatio_W
            height: 50 * DKStyle.dShowRatio_H
            picture: "qrc:/ZuzAvaza_new/Image/大按钮底框.png"
            label: qsTr("确认")
            textSize: 18
            onTapped: box.confirm()
        }
    }
}
