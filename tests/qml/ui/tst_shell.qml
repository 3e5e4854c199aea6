import QtQuick 2.12
import QtTest 1.2
import DKQML 1.0

UiCase {
    name: "Shell"

    function materialDir() {
        return param_mge.get_config_path() + "TechLibrary/MainMaterial"
    }

    function init() {
        cpp_para.set_para("m_nChangeLanguage", "0")
        cpp_tool.clear_sent()
    }

    function test_ratio_data() {
        return [
            { tag: "1024x600", w: 1024, h: 600, rw: 1.28, rh: 1.25, rmin: 1.075, rmax: 1.28 },
            { tag: "800x480", w: 800, h: 480, rw: 1.0, rh: 1.0, rmin: 1.0, rmax: 1.0 },
            // Below the design size fonts shrink fully.
            { tag: "640x480", w: 640, h: 480, rw: 0.8, rh: 1.0, rmin: 0.8, rmax: 1.0 }
        ]
    }

    function test_ratio(row) {
        openWindow({ width: row.w, height: row.h })
        fuzzyCompare(win.dShowRatio_W, row.rw, 1e-9)
        fuzzyCompare(win.dShowRatio_H, row.rh, 1e-9)
        fuzzyCompare(win.dShowRatio_Min, row.rmin, 1e-9)
        fuzzyCompare(win.dShowRatio_Max, row.rmax, 1e-9)
        // The widgets scale with the window.
        fuzzyCompare(DKStyle.dShowRatio_Min, row.rmin, 1e-9)
        compare(win.width, row.w)
        compare(win.height, row.h)
        compare(win.para.software_width, row.w)
        compare(win.pageArea.children[0].width, row.w)
    }

    function test_ordinary_start_resets_user_state() {
        cpp_para.set_para("m_nBright", "40")
        cpp_para.set_para("m_lastUserName", "U1")
        cpp_para.set_para("m_curUserName", "U1")
        cpp_para.set_para("m_strMaterialSelNameIndex", "3")
        cpp_para.set_para("m_nNeedRunBee", "0")
        cpp_para.set_para("m_nCurCountIndexL", "2")
        cpp_para.set_para("m_nCurCountIndexR", "3")
        cpp_para.set_para("m_nFirstOnTemper", "1")
        cpp_para.set_para("m_nStopAlarmE04", "1")
        var file = materialDir() + "/Guest/0.ini"
        panel.write_key(file, "m_nCurCountIndexL", "2")
        panel.write_key(file, "m_nCurCountIndexR", "1")

        openWindow()

        compare(cpp_tool.sent("pressdeck").indexOf("Qml##SetBright##40") >= 0, true)
        compare(cpp_para.get_para("m_curUserName"), "Guest")
        compare(cpp_para.get_para("m_nNeedRunBee"), "1")
        // The last user was not Guest: back to the general preset.
        compare(cpp_para.get_para("m_strMaterialSelNameIndex"), "0")
        compare(panel.read_key(file, "m_nCurCountIndexL", "?"), "0")
        compare(panel.read_key(file, "m_nCurCountIndexR", "?"), "0")
        compare(cpp_para.get_para("m_nCurCountIndexL"), "0")
        compare(cpp_para.get_para("m_nCurCountIndexR"), "0")
        compare(cpp_para.get_para("m_nFirstOnTemper"), "0")
        compare(cpp_para.get_para("m_nStopAlarmE04"), "0")

        var page = win.pageArea.children[0]
        compare(page.objectName, "ZuzAvazaDesigner")
        compare(win.title, "Press Deck K9Max_V1.02.015")
    }

    function test_ordinary_start_own_material() {
        cpp_para.set_para("m_lastUserName", "Guest")
        cpp_para.set_para("m_strMaterialSelNameIndex", "9")
        cpp_para.set_para("m_strMaterialSelName", "Mine")
        var file = materialDir() + "/Guest/SelfMaterial/Mine.ini"
        panel.write_key(file, "m_nCurCountIndexL", "3")

        openWindow()

        compare(cpp_para.get_para("m_strMaterialSelNameIndex"), "9")
        compare(panel.read_key(file, "m_nCurCountIndexL", "?"), "0")
        compare(panel.read_key(file, "m_nCurCountIndexR", "?"), "0")
    }

    // After a language change the "准备中" overlay stays up, and is drawn, for
    // three seconds; the user state is kept.
    function test_language_change_start() {
        cpp_para.set_para("m_nChangeLanguage", "1")
        cpp_para.set_para("m_curUserName", "U2")
        cpp_para.set_para("m_nNeedRunBee", "0")

        var shownAt = 0
        var hiddenAt = 0
        var framesWhileShown = 0
        var c = Qt.createComponent("qrc:/main.qml")
        win = c.createObject(null, {})
        win.readyOverlay.visibleChanged.connect(function() {
            if (win.readyOverlay.visible)
                shownAt = Date.now()
            else
                hiddenAt = Date.now()
        })
        win.frameSwapped.connect(function() {
            if (win !== null && win.readyOverlay.visible)
                framesWhileShown += 1
        })

        tryVerify(function() { return cpp_para.get_para("m_nChangeLanguage") === "0" }, 10000)
        verify(shownAt > 0)
        verify(hiddenAt - shownAt >= 2900 && hiddenAt - shownAt <= 6000, "shown for " + (hiddenAt - shownAt) + " ms")
        verify(framesWhileShown > 0)
        tryVerify(function() { return win.pageArea.children.length === 1 })
        compare(win.readyOverlay.visible, false)
        compare(cpp_para.get_para("m_curUserName"), "U2")
        compare(cpp_para.get_para("m_nNeedRunBee"), "0")
    }

    function test_page_functions() {
        openWindow()
        var box = "qrc:/Dialog/ShowMessageBox.qml"
        verify(win.add_qml(box, win.dialogArea) !== null)
        // A second one while the first is open is not created.
        compare(win.add_qml(box, win.dialogArea), null)
        compare(childrenOf(win.dialogArea, box).length, 1)
        compare(childrenOf(win.dialogArea, box)[0].input_para !== undefined, true)

        win.delete_qml(box, win.dialogArea)
        compare(childrenOf(win.dialogArea, box).length, 0)
        verify(win.add_qml(box, win.dialogArea, { n: 5 }) !== null)
        compare(childrenOf(win.dialogArea, box)[0].input_para.n, 5)

        // show_qml replaces the page.
        var before = win.pageArea.children[0]
        win.show_qml("qrc:/ZuzAvaza_new/ZuzAvazaDesigner.qml", win.pageArea)
        tryVerify(function() { return win.pageArea.children.length === 1 })
        verify(win.pageArea.children[0] !== before)

        // A file that cannot be created leaves the page shown before.
        var shown = win.pageArea.children[0]
        ignoreWarning(new RegExp("cannot create qrc:/NoSuchPage.qml"))
        ignoreWarning("page not shown, keeping the current one: qrc:/NoSuchPage.qml")
        compare(win.show_qml("qrc:/NoSuchPage.qml", win.pageArea), null)
        wait(0)
        compare(win.pageArea.children.length, 1)
        compare(win.pageArea.children[0], shown)
        verify(shown.visible)
    }

    function test_qml_test_opens_boxes() {
        openWindow()
        cpp_signal.qml_test("")
        cpp_signal.qml_test("again")
        compare(childrenOf(win.dialogArea, "qrc:/Dialog/ShowMessageBox.qml").length, 1)
        cpp_signal.qml_test("?")
        compare(childrenOf(win.dialogArea, "qrc:/Dialog/ShowMessageBox_question.qml").length, 1)
    }

    function test_close_request_opens_close_box() {
        openWindow()
        win.close()
        wait(0)
        compare(win.visible, true)
        compare(win.replaceArea.children.length, 1)
        var cancel = findChild(win.replaceArea.children[0], "button_cancel")
        mouseClick(cancel)
        tryVerify(function() { return win.replaceArea.children.length === 0 })
        compare(win.visible, true)
    }

    function test_background_follows_signal() {
        cpp_para.set_para("backimg", "壁纸3.png")
        openWindow()
        var bk = win.pageArea.children[0].background
        var stored = findChild(win.contentItem, "workPictures").item.wallpaper
        compare(String(bk.source), "qrc:/ZuzAvaza_new/Image/壁纸3.png")
        compare(String(stored.source), String(bk.source))
        cpp_signal.update_zuzavaza_Backimg("壁纸5.png")
        compare(String(bk.source), "qrc:/ZuzAvaza_new/Image/壁纸5.png")
        compare(String(stored.source), String(bk.source))
    }

    // Images below item with a source, depth first.
    function imagesOf(item, out) {
        for (var i = 0; i < item.children.length; ++i) {
            var c = item.children[i]
            if (c.fillMode !== undefined && c.source !== undefined && String(c.source) !== "")
                out.push(c)
            imagesOf(c, out)
        }
        return out
    }

    // The picture cache tells pictures apart by source and by these fill modes.
    function cacheKey(image) {
        var fit = image.fillMode === Image.PreserveAspectFit ? "fit"
                : image.fillMode === Image.PreserveAspectCrop ? "crop" : "plain"
        return String(image.source) + " " + fit
    }

    // The work screen's pictures are decoded ahead: each one it shows, in every
    // state of its keys, is in the store, and the store holds no file that is missing.
    function test_work_pictures_are_decoded_ahead() {
        cpp_para.set_para("m_nUseSeparateCounter", "1")   // both stations' rows and keys
        openWindow()
        var stored = imagesOf(findChild(win.contentItem, "workPictures").item, [])
        verify(stored.length >= 10)
        var keys = {}
        for (var i = 0; i < stored.length; ++i) {
            var s = stored[i]
            tryVerify(function() { return s.status === Image.Ready }, 5000, String(s.source))
            keys[cacheKey(s)] = true
        }
        var work = win.pageArea.children[0]
        var shown = imagesOf(work, [])
        verify(shown.length >= 10)
        // The start and stop keys swap: both states of the bottom bar.
        cpp_signal.update_zuzavaza_currentside(0)
        cpp_signal.update_zuzavaza_workui(true)
        shown = shown.concat(imagesOf(work, []))
        cpp_signal.update_zuzavaza_workui(false)
        for (var j = 0; j < shown.length; ++j)
            verify(keys[cacheKey(shown[j])] === true, "not decoded ahead: " + cacheKey(shown[j]))
        cpp_para.set_para("m_nUseSeparateCounter", "0")
    }
}
