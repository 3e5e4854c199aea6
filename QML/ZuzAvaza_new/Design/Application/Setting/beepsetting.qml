import QtQuick 2.12
import DKQML 1.0

// Key click and countdown beep.
SettingCardPage {
    id: page
    objectName: "beepsetting"
    title: qsTr("蜂鸣设置")

    SettingState {
        id: settings
    }

    Column {
        x: 60 * DKStyle.dShowRatio_W
        y: 50 * DKStyle.dShowRatio_H
        spacing: 40 * DKStyle.dShowRatio_H

        JCheckBox {
            objectName: "keyClick"
            width: 500 * DKStyle.dShowRatio_W
            height: 50 * DKStyle.dShowRatio_H
            tag: qsTr("启用按键蜂鸣")
            tag_color: DKStyle.panel
            font_pSize: 24
            para_name: "m_nEnableBtnBee"
        }
        JCheckBox {
            objectName: "countBee"
            width: 500 * DKStyle.dShowRatio_W
            height: 50 * DKStyle.dShowRatio_H
            tag: qsTr("倒计时蜂鸣")
            tag_color: DKStyle.panel
            font_pSize: 24
            para_name: "m_nEnableCountBee"
            onClick: settings.setCountBee(checked)
        }
    }
}
