import QtQuick 2.12
import DKQML 1.0
import "settings_rules.js" as Rules

// Machine parameters: travel calibration, clearing the totals, saving the
// parameters; the temperature-control fields behind the administrator lock.
SettingCardPage {
    id: page
    objectName: "CtrlTemperature"
    title: qsTr("参数设置")

    property alias unlock: unlock

    SettingState {
        id: settings
    }
    AdminUnlock {
        id: unlock
    }

    onTitleTapped: unlock.tapTitle()

    Timer {
        id: clearTimer
        interval: 100
        onTriggered: settings.askClearTotals()
    }

    // The fields' labels, literal for the translation tools.
    readonly property var labels: [qsTr("温度校正"), qsTr("P过冲参数"), qsTr("全功率温差")]

    Row {
        id: buttons
        x: 30 * DKStyle.dShowRatio_W
        y: 25 * DKStyle.dShowRatio_H
        spacing: 25 * DKStyle.dShowRatio_W
        Repeater {
            model: [
                { name: "calibrate", text: qsTr("校准行程") },
                { name: "clearTotals", text: qsTr("累计清零") },
                { name: "save", text: qsTr("保存参数") }
            ]
            JButton_Text {
                objectName: modelData.name
                width: 190 * DKStyle.dShowRatio_W
                height: 60 * DKStyle.dShowRatio_H
                btn_text: modelData.text
                bkcolor: DKStyle.key
                border_color: DKStyle.frame
                font_pSize: 22
                tapAtOnce: true
                onClick: {
                    if (modelData.name === "calibrate")
                        settings.askCalibrateTravel()
                    else if (modelData.name === "clearTotals")
                        clearTimer.start()
                    else
                        settings.saveParameters()
                }
            }
        }
    }

    Column {
        objectName: "adminFields"
        x: 30 * DKStyle.dShowRatio_W
        y: buttons.y + buttons.height + 25 * DKStyle.dShowRatio_H
        spacing: 12 * DKStyle.dShowRatio_H
        visible: unlock.unlocked
        Repeater {
            model: Rules.adminFields
            JInput_Suffix {
                objectName: "field_" + modelData.key
                width: 420 * DKStyle.dShowRatio_W
                height: 50 * DKStyle.dShowRatio_H
                tag: page.labels[index]
                tag_width: 200 * DKStyle.dShowRatio_W
                tag_color: DKStyle.panel
                para_name: modelData.key
                targetInputId: modelData.inputId
                enable_input_lmt: modelData.lo < 0 ? 1 : 2
                enable_value_lmt: 1
                min_value_lmt: modelData.lo
                max_value_lmt: modelData.hi
            }
        }
    }

    AdminLockBar {
        unlock: page.unlock
    }
}
