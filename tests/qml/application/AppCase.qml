import QtQuick 2.12
import QtTest 1.2
import "../ui"

// Application-page tests: a clean own-material folder and a known material
// in use before each test, helpers to open the page and read what was sent.
UiCase {
    readonly property string workScreen: "qrc:/ZuzAvaza_new/ZuzAvazaDesigner.qml"
    readonly property string appDir: "qrc:/ZuzAvaza_new/Design/Application/"
    readonly property string applicationPage: appDir + "ApplicationDesigner.qml"

    function userDir() {
        return param_mge.get_config_path() + "TechLibrary/MainMaterial/Guest"
    }
    function ownDir() {
        return userDir() + "/SelfMaterial"
    }
    function ownFile(name) {
        return ownDir() + "/" + name + ".ini"
    }
    function addOwn(names) {
        param_mge.check_dir_exist(ownDir(), 1)
        for (var i = 0; i < names.length; ++i)
            param_mge.add_new_selfmaterial(ownDir(), names[i])
    }
    function clearOwn() {
        verify(panel.remove_path(ownDir()))
    }
    function useMaterial(number, name) {
        cpp_para.set_para("m_strMaterialSelNameIndex", String(number))
        cpp_para.set_para("m_strMaterialSelName", name)
    }

    function init() {
        cpp_para.set_para("m_curUserName", "Guest")
        cpp_para.set_para("m_lastUserName", "Guest")
        cpp_para.set_para("m_nTabBarIndex", "1")
        cpp_para.set_para("m_nNeedSetPara", "0")
        cpp_para.set_para("m_sAddMaterialName", "M1")
        cpp_para.set_para("m_nCurTemeratureUnit", "0")
        useMaterial(1, "DTF")
        clearOwn()
        cpp_tool.clear_sent()
    }

    function sentTo(target) {
        return Array.prototype.slice.call(cpp_tool.sent(target))
    }
    function materialCommands() {
        return sentTo("ZuzAvazaMotion").filter(function(c) {
            return c === "Qml##set_temperature" || c === "Qml##set_FirstOnTemper##1" })
    }

    function currentPage() {
        return win.pageArea.children[win.pageArea.children.length - 1]
    }
    function onPage(objectName) {
        return win !== null && win.pageArea.children.length === 1 && currentPage().objectName === objectName
    }
    function show(url, objectName) {
        if (win === null)
            openWindow()
        win.show_qml(url, win.pageArea)
        tryVerify(function() { return onPage(objectName) }, 5000, objectName)
        return currentPage()
    }
    function openApplication() {
        var page = show(applicationPage, "ApplicationDesigner")
        // The swipe view lays its pages out once the window has drawn.
        var view = page.mainApp.view
        // Until the view has laid out, both pages sit at its left edge.
        tryVerify(function() { return view.width > 0 && page.mainApp.ownPage.x === view.width && !view.contentItem.moving
                                      && view.contentItem.contentX === view.currentIndex * view.width })
        return page
    }
    function part(page, name) {
        var p = findChild(page, name)
        verify(p !== null, name)
        return p
    }
    // Grid cells are made when the view lays out.
    function tile(page, name) {
        tryVerify(function() { return findChild(page, name) !== null }, 3000, name)
        return part(part(page, name), "tileButton")
    }
    function tileNames(page) {
        var grid = page.mainApp.ownPage.grid
        var out = []
        for (var i = 0; i < grid.model.length; ++i)
            out.push(grid.model[i].key)
        return out
    }
    function typeName(page, keys) {
        for (var i = 0; i < keys.length; ++i)
            mouseClick(part(page, "key_" + keys[i]))
    }
    function boxes(url) {
        return childrenOf(win.dialogArea, url)
    }
    function answer(button) {
        var q = boxes("qrc:/Dialog/ShowMessageBox_question.qml")
        compare(q.length, 1)
        mouseClick(findChild(q[0], button))
    }
}
