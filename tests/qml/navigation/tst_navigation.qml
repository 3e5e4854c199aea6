import QtQuick 2.12
import QtTest 1.2
import "../ui"

// Every tap of the work screen leads to a page with a title and a way back,
// and coming back does not send the material batch again.
UiCase {
    name: "Navigation"

    readonly property string workScreen: "qrc:/ZuzAvaza_new/ZuzAvazaDesigner.qml"
    readonly property string design: "qrc:/ZuzAvaza_new/Design/"

    // Machine control sends its full download a while after start; counted
    // lines are only those of the taps once it has gone out.
    function initTestCase() {
        tryVerify(function() {
            return panel.link_lines().some(function(l) { return l.indexOf("$191=") === 0 })
        }, 15000, "start-up download")
    }

    function init() {
        cpp_para.set_para("m_nChangeLanguage", "0")
        cpp_para.set_para("m_lastUserName", "Guest")
        cpp_para.set_para("m_strMaterialSelNameIndex", "1")
        cpp_para.set_para("m_strMaterialSelName", "DTF")
        cpp_para.set_para("m_nRunMode", "1")
        cpp_para.set_para("m_nUseProductionSet", "0")
        cpp_para.set_para("m_nProductionDone", "0")
        cpp_para.set_para("m_nProductionCount", "42")
        cpp_para.set_para("m_nUseSeparateCounter", "0")
        cpp_para.set_para("m_nCurTemeratureUnit", "0")
        cpp_para.set_para("m_nSideTimerSet", "0")
        // The first work screen of a test sends the material, as after start.
        cpp_para.set_para("m_nNeedSetPara", "1")
        openWindow()
    }

    function currentPage() {
        return win.pageArea.children[win.pageArea.children.length - 1]
    }
    function onPage(objectName) {
        return win.pageArea.children.length === 1 && currentPage().objectName === objectName
    }
    function part(name) {
        var p = findChild(currentPage(), name)
        verify(p !== null, name)
        return p
    }
    function batchesSent() {
        return cpp_tool.sent("ZuzAvazaMotion").filter(function(c) {
            return c.indexOf("Qml##ChangeMaterialPara") === 0 })
    }
    function typeKeys(keys) {
        for (var i = 0; i < keys.length; ++i)
            mouseClick(part("key_" + keys[i]))
    }

    // The application page is left by choosing a material: the preset in use
    // goes back without a word to the controller.
    function leaveApplicationPage() {
        var page = currentPage()
        var view = page.mainApp.view
        // Laid out (the second page right of the first) before the swipe back.
        tryVerify(function() { return view.width > 0 && page.mainApp.ownPage.x === view.width })
        view.setCurrentIndex(0)
        tryVerify(function() { return view.contentItem.contentX === 0 && !view.contentItem.moving })
        mouseClick(findChild(part("preset_DTF"), "tileButton"))
    }

    // ---- the taps that used to end on an empty screen ----

    function test_tap_leads_to_page_with_way_back_data() {
        return [
            { tag: "application key", page: "ApplicationDesigner" },
            { tag: "production tile", title: "总数: 42", page: "ProductionCal" },
            { tag: "cancel of the mode-selection question", title: "设定产量", page: "PlanProdQtySet",
              back: "key_return", backTo: "productionsetting" },
            { tag: "last step of the new-material wizard", page: "ApplicationDesigner" },
            { tag: "own-material tile", page: "renameMaterial", back: "key_return", own: true }
        ]
    }

    function test_tap_leads_to_page_with_way_back(row) {
        if (row.tag.indexOf("cancel") === 0) {
            cpp_para.set_para("m_nUseProductionSet", "1")
            cpp_para.set_para("m_nProductionSet", "50")
            cpp_para.set_para("m_nProductionDone", "1")
        }
        if (row.own) {
            cpp_para.set_para("m_strMaterialSelNameIndex", "8")
            cpp_para.set_para("m_strMaterialSelName", "Mine")
        }
        win.show_qml(workScreen, win.pageArea)
        tryVerify(function() { return onPage("ZuzAvazaDesigner") })
        var work = currentPage()

        if (row.tag === "application key") {
            mouseClick(part("applicationKey"))
        } else if (row.tag === "production tile") {
            mouseClick(part("productionTile"))
        } else if (row.own) {
            mouseClick(part("materialTile"))
        } else if (row.tag.indexOf("cancel") === 0) {
            mouseClick(part("startKey"))
            var boxes = childrenOf(win.dialogArea, "qrc:/Dialog/ShowMessageBox_question.qml")
            compare(boxes.length, 1)
            mouseClick(findChild(boxes[0], "button_cancel"))
        } else {
            win.show_qml(design + "Application/SelfMaterial/PressSet.qml", win.pageArea)
            typeKeys(["5", "0", "confirm"])
        }

        tryVerify(function() { return onPage(row.page === undefined ? "placeholderPage" : row.page) })
        var page = currentPage()
        verify(page.visible)
        if (row.title !== undefined) {
            compare(findChild(page, "title").text, row.title)
            verify(findChild(page, "title").contentWidth > 0)
        }

        cpp_tool.clear_sent()
        var lines = panel.link_lines().length
        if (row.page === "ApplicationDesigner")
            leaveApplicationPage()
        else
            mouseClick(findChild(page, row.back === undefined ? "returnKey" : row.back))
        tryVerify(function() { return onPage(row.backTo === undefined ? "ZuzAvazaDesigner" : row.backTo) })
        verify(currentPage() !== work)
        compare(batchesSent(), [])
        compare(panel.link_lines().length, lines)
    }

    // ---- coming back from a page sends no batch ----

    function test_return_sends_no_batch_data() {
        return [
            { tag: "temperature return", open: "temperaturePanel", keys: ["return"], lines: [] },
            { tag: "temperature confirm", open: "temperaturePanel", keys: ["2", "0", "0", "confirm"],
              lines: ["$100=2000*", "$106="] },
            { tag: "time return", open: "counterL", keys: ["return"], lines: [] },
            { tag: "time confirm", open: "counterL", keys: ["4", "5", "confirm"], lines: ["$150=45*", "$160=45*"] },
            { tag: "pressure return", open: "pressureCommon", keys: ["return"], lines: [] },
            { tag: "production return", open: "productionTile", keys: [], lines: [] },
            { tag: "application return", open: "applicationKey", keys: [], lines: [] }
        ]
    }

    function test_return_sends_no_batch(row) {
        win.show_qml(workScreen, win.pageArea)
        tryVerify(function() { return onPage("ZuzAvazaDesigner") })
        mouseClick(part(row.open))
        tryVerify(function() { return !onPage("ZuzAvazaDesigner") && win.pageArea.children.length === 1 })

        cpp_tool.clear_sent()
        var before = panel.link_lines().length
        if (row.keys.length > 0)
            typeKeys(row.keys)
        else if (row.open === "applicationKey")
            leaveApplicationPage()
        else
            mouseClick(part("returnKey"))
        tryVerify(function() { return onPage("ZuzAvazaDesigner") })

        compare(batchesSent(), [])
        var added = Array.prototype.slice.call(panel.link_lines(), before)
        compare(added.length, row.lines.length, JSON.stringify(added))
        for (var i = 0; i < row.lines.length; ++i)
            verify(added[i].indexOf(row.lines[i]) === 0, added[i])
    }
}
