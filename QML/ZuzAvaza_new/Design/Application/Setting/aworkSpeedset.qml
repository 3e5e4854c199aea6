import QtQuick 2.12
import "../../KeyPad"

// Head speed level 1 to 7 on the key pad.
KeyPadPage {
    id: page
    objectName: "aworkSpeedset"
    kind: "speed"
    wizard: true
    startValue: cpp_para.try_get_para("m_nSpeedRatio", "0")
    SettingState {
        id: settings
        onPageRequested: show_qml(url, m_root)
    }
    onConfirmed: settings.confirmSpeed(stored)
    onReturned: show_qml(settings.machinePage, m_root)
}
