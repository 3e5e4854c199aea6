import QtQuick 2.12
import "../../KeyPad"

// New own material, step 2: pressing time, for both stations.
KeyPadPage {
    id: page
    kind: "time"
    wizard: true
    MaterialFiles { id: files; wizard: true }
    startValue: files.read("m_nDestTimer", "80")
    onConfirmed: {
        files.write("m_nDestTimer", stored)
        files.write("m_nDestTimerL1", stored)
        files.write("m_nDestTimerR1", stored)
        cpp_para.set_para("m_nNeedSetPara", "0")
        show_qml("qrc:/ZuzAvaza_new/Design/Application/SelfMaterial/PressSet.qml", m_root)
    }
    onReturned: show_qml("qrc:/ZuzAvaza_new/Design/Application/SelfMaterial/TemperatureSet.qml", m_root)
}
