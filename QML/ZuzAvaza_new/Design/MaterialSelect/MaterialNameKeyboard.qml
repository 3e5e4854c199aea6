import QtQuick 2.12
import "qrc:/Module"
import "../Application"

// New name of the own material in use; back to the work screen either way.
NameKeyBoard {
    id: page
    objectName: "renameMaterial"

    property string component_src: ""
    property var input_para: ({})
    property alias appState: app

    title: qsTr("编辑名称")
    text: app.currentName()

    ApplicationState {
        id: app
        onNavigate: show_qml(url, m_root)
    }

    onConfirmed: {
        if (app.confirmRename(text) === "empty")
            emptyTimer.start()
    }
    onGoBack: app.leaveRename()

    Timer {
        id: emptyTimer
        interval: 100
        onTriggered: app.showNameError()
    }
}
