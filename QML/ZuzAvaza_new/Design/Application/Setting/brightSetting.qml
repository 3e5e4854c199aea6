import QtQuick 2.12
import DKQML 1.0
import "settings_rules.js" as Rules

// Screen brightness from a readable floor to 200. Opening the page shows the stored value and
// sends nothing; every move of the slider stores and sends it.
SettingCardPage {
    id: page
    objectName: "brightSetting"
    title: qsTr("亮度调节")

    SettingState {
        id: settings
    }

    // Not bound to the key: a bound slider would store its own default when
    // created; the page shows the stored value and stores only what is moved.
    JSlider_3 {
        id: slider
        objectName: "slider"
        anchors.centerIn: parent
        width: parent.width - 80 * DKStyle.dShowRatio_W
        height: 80 * DKStyle.dShowRatio_H
        tag: qsTr("亮度")
        tag_color: DKStyle.panel
        tag_width: 110 * DKStyle.dShowRatio_W
        min_value: Rules.brightFloor
        max_value: Rules.brightMax
        decimal: 0
        circleWidth: 70
        circleHeight: 70
        font_pSize: 22
        Component.onCompleted: show_value(settings.brightness())
        onMoved: settings.setBrightness(value)
    }
}
