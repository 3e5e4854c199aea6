import QtQuick 2.12
import DKQML 1.0
import "settings_rules.js" as Rules

// Language switch: the language in use is marked; another one asks, and once
// parameter management confirms, the program restarts in it.
SettingListPage {
    id: page
    objectName: "language"
    title: qsTr("语言切换")
    parentPage: "qrc:/ZuzAvaza_new/Design/Application/Setting/Setting.qml"

    property int current: settings.currentLanguage()

    SettingState {
        id: settings
        onClosingForRestart: {
            page.visible = false
            page.destroy()
        }
    }

    Repeater {
        model: Rules.languages
        SettingEntry {
            objectName: "language_" + modelData.key
            btn_text: modelData.name
            current: page.current === index
            onChosen: settings.chooseLanguage(index)
        }
    }

    // The restart frees every module: it is the last thing this handler does.
    Connections {
        target: param_mge
        onQml_change_language: settings.restartInLanguage(nIndex)
    }
}
