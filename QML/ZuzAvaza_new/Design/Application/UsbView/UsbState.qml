import QtQuick 2.12
import DKQML 1.0
import "../js/info_rules.js" as Info

// What the USB page does: the listing and one function per button. Names
// from the stick only ever travel as data in a bus command, never a shell line.
QtObject {
    id: usb

    property string path: ""
    // A stick is mounted; without one the page says so instead of an empty list.
    property bool found: false
    property var dirs: []
    property var files: []
    property var rows: []
    // Ends the application once an update was asked for; tests replace it.
    property var quit: function() {
        pressdeck.exitSoft()
        Qt.quit()
    }

    function refresh() {
        path = cpp_tool.get_udisk_path()
        found = cpp_tool.udisk_found()
        dirs = cpp_tool.get_all_dirs(path)
        files = cpp_tool.get_all_files(path)
        rows = Info.usbRows(dirs, files)
    }

    function has(list, name) {
        for (var i = 0; i < list.length; ++i)
            if (list[i] === name)
                return true
        return false
    }

    function updateSoftware() {
        refresh()
        if (has(files, cpp_para.try_get_para("m_sUpdFile", "KestrelK9Max"))) {
            cpp_tool.send_cmd("pressdeck", "Qml##update_sys")
            quit()
        } else {
            noSoftware.start()
        }
    }

    function updateLanguage() {
        refresh()
        if (has(dirs, "Language")) {
            // The update answers with its result box at once; the operator reads
            // it before the program ends (the board then resets by the watchdog).
            resultShown = false
            awaitingResult = true
            cpp_tool.send_cmd("pressdeck", "Qml##update_lang")
            awaitingResult = false
            if (!resultShown)
                quit()
        } else {
            noLanguage.start()
        }
    }

    // Parameter management writes to the stick and says where; the new entry is listed then.
    function exportProduction() {
        cpp_tool.send_cmd("param_mge", "Qml##export_production")
        refresh()
    }
    function exportMaterials() {
        cpp_tool.send_cmd("param_mge", "Qml##export_materials")
        refresh()
    }
    function exportEvents() {
        cpp_tool.send_cmd("param_mge", "Qml##export_events")
        refresh()
    }
    function importMaterials() {
        show_qml("qrc:/ZuzAvaza_new/Design/Application/UsbView/UsbImport.qml", m_root)
    }

    // Returns true when the row asked the viewer for a document.
    function open(row) {
        if (!row || row.folder || !Info.isPdf(row.name))
            return false
        cpp_tool.send_cmd("pressdeck", "Qml##openPDF##" + path + row.name)
        return true
    }

    property bool awaitingResult: false
    property bool resultShown: false
    property Connections result: Connections {
        target: cpp_signal
        enabled: usb.awaitingResult
        onQml_test: usb.resultShown = true
    }
    property Connections resultRead: Connections {
        target: DKMessage
        enabled: usb.resultShown
        onClosed: usb.quit()
    }

    property Timer noSoftware: Timer {
        interval: 100
        onTriggered: DKMessage.show(qsTr("升级软件"), qsTr("升级文件不存在，请检查。"))
    }
    property Timer noLanguage: Timer {
        interval: 100
        onTriggered: DKMessage.show(qsTr("升级语言包"), qsTr("升级语言包不存在，请检查。"))
    }
}
