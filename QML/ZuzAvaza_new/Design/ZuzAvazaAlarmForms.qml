import QtQuick 2.12
import DKQML 1.0
import "js/work_rules.js" as Rules

// Alarm and status panels over every page: controller errors, light curtain,
// emergency stop and a reached production plan; codes 08 and 09 open a box
// once until the next code 0 (the one-shot counters are the main window's).
Item {
    id: forms

    property string component_src
    property var input_para

    property int nErrorNum: 0
    property bool bShowError: false
    property bool bShowCurtain: false
    property bool bShowEmergency: false
    property bool bShowPrdDone: false

    anchors.fill: parent

    function errorText(n) {
        switch (n) {
        case 1: return qsTr("E01:温度控头故障,\n航空插头没插紧或探温棒损坏")
        case 2: return qsTr("E02:发热板故障,开机后升温5分钟,温度变化没超过40℃/72°F")
        case 5: return qsTr("E05:休眠状态,1小时无任何操作自动进入休眠并停止加热")
        case 7: return qsTr("E07:电机过载，驱动器报警")
        default: return ""
        }
    }
    function errorMsg(n) {
        switch (Rules.alarmKind(n)) {
        case "clear":
            bShowError = false
            bShowCurtain = false
            nRecvE08Times = 0
            nRecvE09Times = 0
            break
        case "error":
            nErrorNum = n
            bShowError = true
            break
        case "curtain":
            bShowCurtain = true
            break
        case "reset":
            if (nRecvE08Times === 0) {
                nRecvE08Times += 1
                DKMessage.show(qsTr("复位"), qsTr("请复位后再操作：点按键【←】进行复位。"))
            }
            break
        case "plan":
            if (nRecvE09Times === 0) {
                nRecvE09Times += 1
                DKMessage.ask(qsTr("模式选择"), qsTr("目标产量已完成，切换为手动模式？"),
                              "Qml##set_production##0", "ZuzAvazaMotion")
            }
            break
        }
    }
    function errorTapped() {
        if (nErrorNum === 5) {
            cpp_tool.send_cmd("ZuzAvazaMotion", "Qml##E05##0")
            bShowError = false
        } else if (nErrorNum === 7) {
            cpp_tool.send_cmd("ZuzAvazaMotion", "Qml##ResetMotor")
            bShowError = false
        }
    }

    Connections {
        target: cpp_signal
        onUpdate_zuzavaza_ErrorMsg: forms.errorMsg(nNum)
        onUpdate_zuzavaza_EmergencyForm: forms.bShowEmergency = bShow
        onUpdate_zuzavaza_SetPrdDoneForm: forms.bShowPrdDone = bShow
    }

    ZuzAvazaAlarmPanel {
        objectName: "errorPanel"
        visible: forms.bShowError
        onTapped: forms.errorTapped()

        Text {
            font.family: DKStyle.fontFamily
            objectName: "errorCode"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 50 * DKStyle.dShowRatio_H
            text: "E" + Rules.alarmCode(forms.nErrorNum)
            color: "red"
            font.pixelSize: 110 * DKStyle.dShowRatio_Min
            font.bold: true
        }
        Text {
            font.family: DKStyle.fontFamily
            objectName: "errorText"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 210 * DKStyle.dShowRatio_H
            width: parent.width - 60 * DKStyle.dShowRatio_W
            height: parent.height - y - 20 * DKStyle.dShowRatio_H
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            fontSizeMode: Text.Fit
            minimumPixelSize: 12
            text: forms.errorText(forms.nErrorNum)
            color: "yellow"
            font.pixelSize: 28 * DKStyle.dShowRatio_Min
        }
    }

    ZuzAvazaAlarmPanel {
        objectName: "curtainPanel"
        visible: forms.bShowCurtain

        ZuzAvazaAlarmText {
            text: qsTr("挡住光栅请离开")
            color: "yellow"
            font.pixelSize: 48 * DKStyle.dShowRatio_Min
        }
    }

    ZuzAvazaAlarmPanel {
        objectName: "prdDonePanel"
        visible: forms.bShowPrdDone
        onTapped: forms.bShowPrdDone = false

        ZuzAvazaAlarmText {
            text: qsTr("设定产量已完成")
            color: "yellow"
            font.pixelSize: 52 * DKStyle.dShowRatio_Min
        }
    }

    ZuzAvazaAlarmPanel {
        objectName: "emergencyPanel"
        visible: forms.bShowEmergency

        ZuzAvazaAlarmText {
            objectName: "emergencyText"
            text: qsTr("急停")
            color: "red"
            font.pixelSize: 150 * DKStyle.dShowRatio_Min
        }
    }
}
