import QtQuick 2.12
import QtTest 1.2
import "../ui"

// Opens a key-pad page in the real main window and types on it.
UiCase {
    readonly property string workScreen: "qrc:/ZuzAvaza_new/ZuzAvazaDesigner.qml"
    readonly property string design: "qrc:/ZuzAvaza_new/Design/"
    readonly property string wizardDir: "qrc:/ZuzAvaza_new/Design/Application/SelfMaterial/"

    function userDir() {
        return param_mge.get_config_path() + "TechLibrary/MainMaterial/Guest"
    }

    function openPage(url) {
        if (win === null)
            openWindow()
        cpp_tool.clear_sent()
        win.show_qml(url, win.pageArea)
        tryVerify(function() { return win.pageArea.children.length === 1
                                      && win.pageArea.children[0].kind !== undefined })
        return win.pageArea.children[0]
    }

    function type(page, keys) {
        for (var i = 0; i < keys.length; ++i) {
            var k = findChild(page, "key_" + keys[i])
            verify(k !== null, "key " + keys[i])
            mouseClick(k)
        }
    }

    function onWorkScreen() {
        var p = win.pageArea.children[0]
        return p !== undefined && p.objectName === "ZuzAvazaDesigner"
    }

    function onWizardStep(kind) {
        var p = win.pageArea.children[0]
        return p !== undefined && p.wizard === true && p.kind === kind
    }

    function sentTo(target) {
        return Array.prototype.slice.call(cpp_tool.sent(target))
    }
}
