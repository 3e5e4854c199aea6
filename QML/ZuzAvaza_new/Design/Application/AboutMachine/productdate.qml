import QtQuick 2.12
import DKQML 1.0
import "../Setting"

// Factory date: shown to everyone, edited only behind the administrator lock.
SettingCardPage {
    id: page
    objectName: "productdate"
    title: qsTr("出厂日期")
    parentPage: "qrc:/ZuzAvaza_new/Design/Application/AboutMachine/AboutMachine.qml"

    property alias unlock: unlock
    property string date: cpp_para.try_get_para("m_sProductDate", "2026-01-01")

    AdminUnlock {
        id: unlock
    }
    onTitleTapped: unlock.tapTitle()

    function confirm() {
        date = dateField.text
        lockBar.password.text = ""
        unlock.relock()
    }

    Text {
        objectName: "dateText"
        x: 30 * DKStyle.dShowRatio_W
        y: 30 * DKStyle.dShowRatio_H
        width: parent.width - 60 * DKStyle.dShowRatio_W
        height: 60 * DKStyle.dShowRatio_H
        text: qsTr("出厂日期") + ": " + page.date
        color: DKStyle.panel
        font.family: DKStyle.fontFamily
        font.pixelSize: 30 * DKStyle.dShowRatio_Min
        fontSizeMode: Text.Fit
        minimumPixelSize: 12
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    Row {
        x: 30 * DKStyle.dShowRatio_W
        y: 110 * DKStyle.dShowRatio_H
        spacing: 20 * DKStyle.dShowRatio_W
        visible: unlock.unlocked
        JInput_Suffix {
            id: dateField
            objectName: "dateField"
            width: 420 * DKStyle.dShowRatio_W
            height: 50 * DKStyle.dShowRatio_H
            tag: qsTr("出厂日期")
            tag_width: 140 * DKStyle.dShowRatio_W
            tag_color: DKStyle.panel
            para_name: "m_sProductDate"
            para_default: page.date
            // Free text: dashes and all as typed, on the keyboard too.
            enable_input_lmt: 0
            targetInputId: "1000"
        }
        JButton_Text {
            objectName: "confirm"
            width: 150 * DKStyle.dShowRatio_W
            height: 50 * DKStyle.dShowRatio_H
            btn_text: qsTr("确定")
            bkcolor: DKStyle.key
            border_color: DKStyle.frame
            font_pSize: 22
            onClick: page.confirm()
        }
    }

    AdminLockBar {
        id: lockBar
        unlock: page.unlock
    }
}
