import QtQuick 2.12
import "KeyPad"

// Set temperature of the material in use.
KeyPadPage {
    id: page
    kind: "temp"
    MaterialFiles { id: files }
    startValue: files.read("m_nDestTemperature", "180")
    onConfirmed: {
        files.write("m_nDestTemperature", stored)
        cpp_tool.send_cmd("ZuzAvazaMotion", "Qml##set_temperature")
        backToWork()
    }
    onReturned: backToWork()
}
