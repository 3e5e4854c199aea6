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
        var r = app.confirmNewName(text)
        if (r !== "ask" && r !== "created") {
            emptyTimer.refusal = r
            emptyTimer.start()
        }
    }
    onGoBack: app.leaveNewName()

    Timer {
        id: emptyTimer
        property string refusal: "empty"
        interval: 100
        onTriggered: app.showNameError(refusal)
    }

    // The overwrite question was confirmed and the file made again.
    Connections {
        target: param_mge
        onQml_show_TemperatureSet: show_qml(app.wizardFirstStep, m_root)
    }
}
