import QtQuick 2.12
import QtTest 1.2
import "../ui"

// The USB page's buttons and the material import page read whole in every language.
UiCase {
    name: "UsbTexts"

    readonly property string app: "qrc:/ZuzAvaza_new/Design/Application/UsbView/"

    function test_usb_buttons_fit_data() {
        var out = [{ tag: "source", file: "" }]
        var files = panel.language_files()
        for (var i = 0; i < files.length; ++i)
            out.push({ tag: files[i].replace(/^.*Translate_/, "").replace(".qm", ""), file: files[i] })
        return out
    }

    function cleanup() {
        closeWindow()
        panel.use_language("")
    }

    function verifyFits(page, names) {
        for (var i = 0; i < names.length; ++i) {
            var b = findChild(page, names[i])
            verify(b !== null, names[i])
            var t = b.textItem !== undefined ? b.textItem : b
            var label = names[i] + " \"" + t.text + "\""
            verify(t.text.length > 0, label + " is empty")
            verify(t.contentWidth <= t.width + 0.5, label + ": " + t.contentWidth + " wide in " + t.width)
            verify(!t.truncated, label + " is cut")
        }
    }

    function test_usb_buttons_fit(row) {
        verify(panel.use_language(row.file), row.file)
        openWindow()
        var page = win.show_qml(app + "UsbView.qml", win.pageArea)
        verifyFits(page, ["updateSoftware", "refresh", "updateLanguage",
                          "exportProduction", "exportMaterials", "importMaterials"])
        page = win.show_qml(app + "UsbImport.qml", win.pageArea)
        verifyFits(page, ["pickAll", "refresh", "importPicked", "empty"])
        if (row.tag === "EN")
            compare(findChild(page, "importPicked").btn_text, "Import")
    }
}
