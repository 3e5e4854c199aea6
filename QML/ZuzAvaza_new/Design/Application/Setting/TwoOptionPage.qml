import QtQuick 2.12
import DKQML 1.0

// A setting with two options (off, on): the current one carries the tick;
// choosing one stores and sends it at once (the page says how).
SettingListPage {
    id: page
    parentPage: "qrc:/ZuzAvaza_new/Design/Application/Setting/amachineset.qml"

    property string key: ""
    property var options: []
    property int current: 0
    property alias settings: settings

    // Set by the page: what choosing option i does.
    signal optionChosen(int option)

    SettingState {
        id: settings
    }

    Component.onCompleted: current = settings.optionOf(key)

    Repeater {
        model: page.options
        SettingEntry {
            objectName: "option_" + index
            btn_text: modelData
            current: page.current === index
            onChosen: {
                page.current = index
                page.optionChosen(index)
            }
        }
    }
}
