import QtQuick 2.12
import DKQML 1.0
import "js/work_rules.js" as Rules

// Bottom bar of the work screen: run mode, reset, move right, start/stop and
// the application menu.
Item {
    id: bottomBar

    // Idle, busy (a key was tapped, waiting for the work state) or running.
    property int nState: Rules.Idle
    readonly property bool isRun: nState !== Rules.Idle
    property bool bReady: false
    // Read from the store as the bar is made (see the top bar).
    property int m_nRunMode: Rules.toInt(cpp_para.try_get_para("m_nRunMode", "0"))
    property int nProductionDone: 0
    property string strUserName: cpp_para.try_get_para("m_curUserName", "Guest")
    property string strMaterialName: cpp_para.try_get_para("m_strMaterialSelName", "M1")

    readonly property var keys: Rules.bottomKeys(nState, m_nRunMode, bReady)

    function send(cmd) {
        cpp_tool.send_cmd("ZuzAvazaMotion", cmd)
    }
    function start() {
        var use = cpp_para.try_get_para("m_nUseProductionSet", "0")
        var done = cpp_para.try_get_para("m_nProductionDone", "0")
        if (Rules.startRefused(use, done)) {
            DKMessage.ask(qsTr("模式选择"), qsTr("目标产量已完成，切换为手动模式？"),
                          "Qml##set_production##0", "ZuzAvazaMotion")
            return
        }
        nState = Rules.Busy
        send("Qml##autostart")
    }

    Connections {
        target: cpp_signal
        onUpdate_zuzavaza_workui: bottomBar.nState = Rules.stateAfterReport(bRun)
        onUpdate_zuzavaza_currentside: bottomBar.bReady = (nside === 0 || nside === 1)
        onUpdate_zuzavaza_SetPrdDoneForm: bottomBar.nProductionDone = bShow ? 1 : 0
    }

    // Keys at fixed places of the 800 units.
    Item {
        anchors.fill: parent

        JSwitchTwo_Button {
            id: modeSwitch
            objectName: "runModeSwitch"
            x: 13 * DKStyle.dShowRatio_W
            anchors.verticalCenter: parent.verticalCenter
            width: 320 * DKStyle.dShowRatio_W
            height: 70 * DKStyle.dShowRatio_H
            btn0_text: qsTr("半自动")
            btn2_text: qsTr("全自动")
            currIndex: bottomBar.m_nRunMode
            enabled: bottomBar.keys.modeEnabled
            // Dimmed like the keys beside it while work runs.
            opacity: enabled ? 1.0 : 0.4
            onClick: {
                bottomBar.send("Qml##RunMode##" + currIndex)
                cpp_para.set_para("m_nRunMode", String(currIndex))
                bottomBar.m_nRunMode = currIndex
            }
        }

        ZuzAvazaKey {
            objectName: "resetKey"
            x: 346 * DKStyle.dShowRatio_W
            anchors.verticalCenter: parent.verticalCenter
            width: 90 * DKStyle.dShowRatio_W
            height: 80 * DKStyle.dShowRatio_H
            icon: "qrc:/ZuzAvaza_new/Image/arrow_left.png"
            enabled: bottomBar.keys.resetEnabled
            onTapped: {
                bottomBar.nState = Rules.Busy
                bottomBar.send("Qml##Reset")
            }
        }

        Item {
            x: 449 * DKStyle.dShowRatio_W
            anchors.verticalCenter: parent.verticalCenter
            width: 90 * DKStyle.dShowRatio_W
            height: 80 * DKStyle.dShowRatio_H
            ZuzAvazaKey {
                objectName: "moveRightKey"
                anchors.fill: parent
                icon: "qrc:/ZuzAvaza_new/Image/arrow_right.png"
                visible: bottomBar.keys.moveRightVisible
                enabled: bottomBar.keys.moveRightEnabled
                onTapped: {
                    bottomBar.nState = Rules.Busy
                    bottomBar.send("Qml##MoveRight")
                }
            }
        }

        // Start and stop share one place.
        Item {
            x: 552 * DKStyle.dShowRatio_W
            anchors.verticalCenter: parent.verticalCenter
            width: 100 * DKStyle.dShowRatio_W
            height: 80 * DKStyle.dShowRatio_H
            ZuzAvazaKey {
                objectName: "startKey"
                anchors.fill: parent
                icon: "qrc:/ZuzAvaza_new/Image/start.png"
                visible: bottomBar.keys.startVisible
                enabled: bottomBar.keys.startEnabled
                onTapped: bottomBar.start()
            }
            ZuzAvazaKey {
                objectName: "stopKey"
                anchors.fill: parent
                icon: "qrc:/ZuzAvaza_new/Image/stop.png"
                visible: bottomBar.keys.stopVisible
                onTapped: {
                    bottomBar.nState = Rules.Idle
                    bottomBar.send("Qml##autostop")
                }
            }
        }

        ZuzAvazaKey {
            objectName: "applicationKey"
            x: 665 * DKStyle.dShowRatio_W
            anchors.verticalCenter: parent.verticalCenter
            width: 120 * DKStyle.dShowRatio_W
            height: 80 * DKStyle.dShowRatio_H
            icon: "qrc:/ZuzAvaza_new/Image/menu.png"
            enabled: bottomBar.keys.appEnabled
            onTapped: {
                cpp_para.set_para("m_lastUserName", bottomBar.strUserName)
                cpp_para.set_para("m_strlastMaterialSelName", bottomBar.strMaterialName)
                show_qml("qrc:/ZuzAvaza_new/Design/Application/ApplicationDesigner.qml", m_root)
            }
        }
    }
}
