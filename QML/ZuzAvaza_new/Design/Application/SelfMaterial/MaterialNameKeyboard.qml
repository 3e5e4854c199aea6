import QtQuick 2.12
import "qrc:/Module"
import "../"

// Name of a new own material; confirm creates it and opens the wizard.
NameKeyBoard {
    id: page
    objectName: "newMaterialName"

    property string component_src: ""
    property var input_para: ({})
    property alias appState: app

    title: qsTr("材质名称")
    text: app.newName()

    ApplicationState {
        id: app
        onNavigate: show_qml(url, m_root)
    }

    onConfirmed: {
        if (app.confirmNewName(text) === "empty")
            emptyTimer.start()
    }
    onGoBack: app.leaveNewName()

    Timer {
        id: emptyTimer
        interval: 100
        onTriggered: app.showNameError()
    }

    // The overwrite question was confirmed and the file made again.
    Connections {
        target: param_mge
        onQml_show_TemperatureSet: show_qml(app.wizardFirstStep, m_root)
    }
}
