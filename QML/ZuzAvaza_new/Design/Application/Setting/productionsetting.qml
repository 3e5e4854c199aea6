import QtQuick 2.12
import DKQML 1.0

// Production plan: the switch, the planned quantity and the way to set it.
SettingCardPage {
    id: page
    objectName: "productionsetting"
    title: qsTr("产量设置")

    property int quantity: settings.planQty()

    SettingState {
        id: settings
        onPageRequested: show_qml(url, m_root)
    }

    // A plan cannot stay on without a quantity.
    Component.onCompleted: planBox.set_check(settings.openProduction())

    Column {
        x: 60 * DKStyle.dShowRatio_W
        y: 40 * DKStyle.dShowRatio_H
        spacing: 35 * DKStyle.dShowRatio_H

        JCheckBox {
            id: planBox
            objectName: "planBox"
            width: 500 * DKStyle.dShowRatio_W
            height: 50 * DKStyle.dShowRatio_H
            tag: qsTr("启用产量设置")
            tag_color: DKStyle.panel
            font_pSize: 24
            onClick: set_check(settings.setPlan(checked))
        }

        JText {
            objectName: "quantity"
            width: 560 * DKStyle.dShowRatio_W
            height: 50 * DKStyle.dShowRatio_H
            tag: qsTr("当前设定产量")
            tag_width: 280 * DKStyle.dShowRatio_W
            tag_color: DKStyle.panel
            value: String(page.quantity)
            value_color: DKStyle.panel
            value_align: "left"
            text_size: 30
        }

        JButton_Text {
            objectName: "setQuantity"
            width: 220 * DKStyle.dShowRatio_W
            height: 60 * DKStyle.dShowRatio_H
            btn_text: qsTr("设置产量")
            bkcolor: DKStyle.key
            border_color: DKStyle.frame
            font_pSize: 22
            tapAtOnce: true
            onClick: show_qml(settings.planPage, m_root)
        }
    }
}
