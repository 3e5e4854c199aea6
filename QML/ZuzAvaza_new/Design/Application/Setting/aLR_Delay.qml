import QtQuick 2.12
import "../../KeyPad"

// Move delay 1 to 9999 s on the key pad.
KeyPadPage {
    id: page
    objectName: "aLR_Delay"
    kind: "delay"
    wizard: true
    startValue: cpp_para.try_get_para("m_nLR_Delay", "0")
    SettingState {
        id: settings
        onPageRequested: show_qml(url, m_root)
    }
    onConfirmed: settings.confirmDelay(stored)
    onReturned: show_qml(settings.machinePage, m_root)
}
