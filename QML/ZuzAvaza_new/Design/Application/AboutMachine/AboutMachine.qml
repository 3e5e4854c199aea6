import QtQuick 2.12
import DKQML 1.0
import "../Setting"

// About this machine: factory date, software version, frequent problems, clock.
SettingListPage {
    id: page
    objectName: "AboutMachine"
    title: qsTr("关于本机")
    parentPage: "qrc:/ZuzAvaza_new/Design/Application/ApplicationDesigner.qml"

    readonly property string dir: "qrc:/ZuzAvaza_new/Design/Application/AboutMachine/"

    function showVersion() {
        cpp_tool.send_cmd("pressdeck", "Qml##Bee##0")
        DKMessage.show(qsTr("软件版本"), m_para.software_vision)
    }

    Repeater {
        model: [
            { name: "productdate", text: qsTr("出厂日期") },
            { name: "version", text: qsTr("软件版本") },
            { name: "question", text: qsTr("常见问题") },
            { name: "machinetime", text: qsTr("系统日期时间") },
            { name: "eventHistory", text: qsTr("事件记录") }
        ]
        SettingEntry {
            objectName: modelData.name
            btn_text: modelData.text
            onChosen: {
                if (modelData.name === "version")
                    page.showVersion()
                else
                    show_qml(page.dir + modelData.name + ".qml", m_root)
            }
        }
    }
}
