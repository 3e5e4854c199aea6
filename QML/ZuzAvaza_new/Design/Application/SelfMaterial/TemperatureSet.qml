import QtQuick 2.12
import "../../KeyPad"

// New own material, step 1: temperature. Leaving here drops the half-made material.
KeyPadPage {
    id: page
    kind: "temp"
    wizard: true
    MaterialFiles { id: files; wizard: true }
    startValue: files.read("m_nDestTemperature", "180")
    onConfirmed: {
        files.write("m_nDestTemperature", stored)
        show_qml("qrc:/ZuzAvaza_new/Design/Application/SelfMaterial/TimerSet.qml", m_root)
    }
    onReturned: {
        param_mge.delete_file(files.filePath())
        show_qml("qrc:/ZuzAvaza_new/Design/Application/SelfMaterial/MaterialNameKeyboard.qml", m_root)
    }
}
