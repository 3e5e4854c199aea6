import QtQuick 2.12
import "../../KeyPad"

// New own material, step 3: pressure, for both stations; then back to the own materials.
KeyPadPage {
    id: page
    kind: "press"
    wizard: true
    MaterialFiles { id: files; wizard: true }
    startValue: files.read("m_nDestPress", "80")
    onConfirmed: {
        files.write("m_nDestPress", stored)
        files.write("m_nDestPressL", stored)
        files.write("m_nDestPressR", stored)
        cpp_para.set_para("m_nNeedSetPara", "0")
        cpp_para.set_para("m_nTabBarIndex", "1")
        show_qml("qrc:/ZuzAvaza_new/Design/Application/ApplicationDesigner.qml", m_root)
    }
    onReturned: show_qml("qrc:/ZuzAvaza_new/Design/Application/SelfMaterial/TimerSet.qml", m_root)
}
