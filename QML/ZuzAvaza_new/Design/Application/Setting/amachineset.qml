import QtQuick 2.12
import DKQML 1.0

// Machine settings: light curtain, infrared, head speed and move delay.
SettingListPage {
    id: page
    objectName: "amachineset"
    title: qsTr("本机设置")
    parentPage: dir + "Setting.qml"

    readonly property string dir: "qrc:/ZuzAvaza_new/Design/Application/Setting/"

    readonly property var entries: [
        { name: "grating", text: qsTr("光栅设置"), key: "", page: "alightCurtainset.qml" },
        { name: "infrared", text: qsTr("红外线"), key: "", page: "ainfraredset.qml" },
        { name: "speed", text: qsTr("移动速度(Lv1-7)"), key: "m_nSpeedRatio", page: "aworkSpeedset.qml" },
        { name: "delay", text: qsTr("移动延时(S)"), key: "m_nLR_Delay", page: "aLR_Delay.qml" }
    ]

    Repeater {
        model: page.entries
        SettingEntry {
            objectName: "entry_" + modelData.name
            btn_text: modelData.text
            para_name: modelData.key
            onChosen: show_qml(page.dir + modelData.page, m_root)
        }
    }
}
