import QtQuick 2.12
import DKQML 1.0

// Settings menu, opened from the application page.
SettingListPage {
    id: page
    objectName: "Setting"
    title: qsTr("设置")
    parentPage: settings.applicationPage

    readonly property string dir: "qrc:/ZuzAvaza_new/Design/Application/Setting/"

    SettingState {
        id: settings
        onPageRequested: show_qml(url, m_root)
    }

    // Literal texts, so that the translation tools find them.
    readonly property var entries: [
        { name: "machine", text: qsTr("本机设置"), page: "amachineset.qml" },
        { name: "language", text: qsTr("语言设置"), page: "language.qml" },
        { name: "parameters", text: qsTr("机器参数"), page: "CtrlTemperature.qml" },
        { name: "wallpaper", text: qsTr("壁纸"), page: "CtrlBackground.qml" },
        { name: "brightness", text: qsTr("屏幕亮度"), page: "brightSetting.qml" },
        { name: "production", text: qsTr("产量设置"), page: "productionsetting.qml" },
        { name: "beep", text: qsTr("蜂鸣设置"), page: "beepsetting.qml" },
        { name: "factoryReset", text: qsTr("恢复出厂设置"), page: "" },
        { name: "history", text: qsTr("温度曲线"), page: "temperatureHistory.qml" }
    ]

    Repeater {
        model: page.entries
        SettingEntry {
            objectName: "entry_" + modelData.name
            btn_text: modelData.text
            onChosen: {
                if (modelData.page === "")
                    settings.askFactoryReset()
                else
                    show_qml(page.dir + modelData.page, m_root)
            }
        }
    }
}
