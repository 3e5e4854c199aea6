import QtQuick 2.12
import QtTest 1.2

// The application page and the own-material name pages in the real window.
AppCase {
    name: "ApplicationPage"

    function test_opens_on_the_stored_page_data() {
        return [
            { tag: "presets", tab: "0", index: 0 },
            { tag: "second page", tab: "1", index: 1 },
            { tag: "anything else", tab: "7", index: 1 }
        ]
    }

    function test_opens_on_the_stored_page(row) {
        cpp_para.set_para("m_nTabBarIndex", row.tab)
        openWindow()
        cpp_tool.clear_sent()
        var page = openApplication()
        compare(page.mainApp.view.currentIndex, row.index)
        tryVerify(function() { return page.mainApp.view.contentItem.contentX === row.index * page.mainApp.view.width })
        compare(String(part(page, "dot" + row.index).color), "#ffffff")
        compare(String(part(page, "dot" + (1 - row.index)).color), "#808080")
        // Once from the page, once from its second page.
        compare(sentTo("ZuzAvazaMotion").filter(function(c) { return c === "Qml##ResetE05Count" }).length, 2)
        compare(win.title, "Press Deck " + win.para.software_vision)
        verify(/^  \d\d-\d\d-\d\d  \d\d:\d\d$/.test(part(page, "clock").text))
    }

    function test_background_follows_the_setting() {
        cpp_para.set_para("backimg", "壁纸2.png")
        var page = openApplication()
        compare(String(page.background.source), "qrc:/ZuzAvaza_new/Image/壁纸2.png")
        cpp_signal.update_zuzavaza_Backimg("壁纸3.png")
        compare(String(page.background.source), "qrc:/ZuzAvaza_new/Image/壁纸3.png")
    }

    // Eight presets in the table's order; the one in use, tapped by the same
    // user, goes back to work without a word to the controller.
    function test_preset_tiles() {
        cpp_para.set_para("m_nTabBarIndex", "0")
        var page = openApplication()
        var keys = ["main_designer", "DTF", "HB", "HTV", "cloth", "crystal", "metal", "slate"]
        var labels = ["主界面", "DTF", "MDF", "HTV", "布艺", "水晶", "金属板", "石板"]
        for (var i = 0; i < keys.length; ++i)
            compare(part(page, "preset_" + keys[i]).button.tag, labels[i])
        mouseClick(tile(page, "preset_DTF"))
        tryVerify(function() { return onPage("ZuzAvazaDesigner") })
        compare(materialCommands(), [])
        compare(cpp_para.get_para("m_nTabBarIndex"), "0")
        compare(sentTo("ZuzAvazaMotion").filter(function(c) { return c.indexOf("Qml##ChangeMaterialPara") === 0 }), [])
    }

    // The return key goes back to work and changes nothing: the material in
    // use stays, nothing goes to the controller, unless another user took over.
    function test_return_key_changes_nothing_data() {
        return [
            { tag: "preset in use", tab: "0", number: 1, name: "DTF", last: "Guest", sends: false },
            { tag: "main screen preset in use", tab: "1", number: 0, name: "主界面", last: "Guest", sends: false },
            { tag: "own material in use", tab: "1", number: 8, name: "Silk", last: "Guest", sends: false },
            { tag: "user switched meanwhile", tab: "1", number: 1, name: "DTF", last: "U1", sends: true }
        ]
    }
    function test_return_key_changes_nothing(row) {
        addOwn(["Silk"])
        useMaterial(row.number, row.name)
        cpp_para.set_para("m_nTabBarIndex", row.tab)
        var page = openApplication()
        // The user who came to the page (the shell's start sets it to Guest).
        cpp_para.set_para("m_lastUserName", row.last)
        var key = part(page, "returnKey")
        // Beside the clock, inside the window, over both pages.
        var at = key.mapToItem(null, 0, 0)
        verify(at.x + key.width <= win.width && at.y >= 0 && key.visible)
        verify(at.x >= part(page, "clockTile").mapToItem(null, 0, 0).x + part(page, "clockTile").width)
        cpp_tool.clear_sent()
        mouseClick(key)
        tryVerify(function() { return onPage("ZuzAvazaDesigner") })
        compare(cpp_para.get_para("m_strMaterialSelNameIndex"), String(row.number))
        compare(cpp_para.get_para("m_strMaterialSelName"), row.name)
        compare(cpp_para.get_para("m_nTabBarIndex"), row.tab)
        compare(materialCommands(), [])
        compare(sentTo("ZuzAvazaMotion").filter(function(c) { return c.indexOf("Qml##ChangeMaterialPara") === 0 }).length,
                row.sends ? 1 : 0)
    }

    function test_second_page_rows_data() {
        return [
            { tag: "no own materials", own: [], tiles: 7, rows: 2 },
            { tag: "five own materials", own: ["a1", "a2", "a3", "a4", "a5"], tiles: 12, rows: 3 }
        ]
    }

    function test_second_page_rows(row) {
        addOwn(row.own)
        var page = openApplication()
        var grid = page.mainApp.ownPage.grid
        compare(grid.count, row.tiles)
        compare(tileNames(page).slice(0, row.own.length), row.own)
        // Rows of four: the last tile sits in the last row.
        compare(Math.ceil(grid.count / 4), row.rows)
        var height = 190 * (2 + Math.floor(row.own.length / 4) + (row.own.length % 4 !== 0 ? 1 : 0)) + 20
        compare(Math.round(grid.contentHeight), height)
        verify(findChild(page, "tile_USB_flash") !== null)
    }

    // Hundreds of own materials and stray files: the page scrolls down to its menu.
    function test_hundreds_of_materials() {
        var names = []
        for (var i = 0; i < 250; ++i)
            names.push("m" + (1000 + i))
        addOwn(names)
        panel.write_file(ownDir() + "/notes.txt", "stray")
        panel.write_file(ownDir() + "/hand made.ini", "[General]\nm_nDestTemperature=90\n")
        var page = openApplication()
        var grid = page.mainApp.ownPage.grid
        compare(grid.count, 251 + 7)
        compare(Math.round(grid.contentHeight), 190 * (2 + 62 + 1) + 20)
        grid.positionViewAtEnd()
        mouseClick(tile(page, "tile_USB_flash"))
        tryVerify(function() { return onPage("UsbView") })
    }

    // A long press shows the badge on own materials only, and that press selects nothing.
    function test_long_press_data() {
        return [
            { tag: "own material", name: "own_Felt", badge: true },
            { tag: "add material", name: "tile_custom", badge: false },
            { tag: "menu tile", name: "tile_setting", badge: false }
        ]
    }

    function test_long_press(row) {
        addOwn(["Felt"])
        var page = openApplication()
        var b = tile(page, row.name)
        mousePress(b)
        wait(1300)
        compare(part(b, "rmBadge").visible, row.badge)
        mouseRelease(b)
        if (row.badge) {
            wait(50)
            verify(onPage("ApplicationDesigner"))
            compare(cpp_para.get_para("m_strMaterialSelName"), "DTF")
            compare(materialCommands(), [])
            // The next tap hides the badge and chooses, as any tap.
            mousePress(b, 5, 5)
            verify(!part(b, "rmBadge").visible)
            mouseRelease(b, 5, 5)
            tryVerify(function() { return onPage("ZuzAvazaDesigner") })
            compare(cpp_para.get_para("m_strMaterialSelName"), "Felt")
            compare(cpp_para.get_para("m_strMaterialSelNameIndex"), "8")
        } else {
            tryVerify(function() { return !onPage("ApplicationDesigner") })
        }
    }

    // A drag never chooses and never opens a page, whether it moves the pages
    // or not: each page, from a preset, an own material, a menu tile or an
    // empty spot, either way.
    function test_drag_acts_never_data() {
        var rows = []
        var starts = [
            { page: 0, name: "preset_DTF" }, { page: 0, name: "" },
            { page: 1, name: "own_Silk" }, { page: 1, name: "tile_setting" },
            { page: 1, name: "tile_custom" }, { page: 1, name: "" }
        ]
        for (var i = 0; i < starts.length; ++i) {
            for (var d = -1; d <= 1; d += 2) {
                rows.push({ tag: "page " + (starts[i].page + 1) + ", " + (starts[i].name === "" ? "empty area" : starts[i].name)
                                 + (d < 0 ? ", left" : ", right"),
                            page: starts[i].page, name: starts[i].name, dx: d * 250 })
            }
        }
        return rows
    }

    function test_drag_acts_never(row) {
        addOwn(["Silk"])
        panel.write_key(ownFile("Silk"), "m_nDestTemperature", "150")
        cpp_para.set_para("m_nTabBarIndex", String(row.page))
        var page = openApplication()
        var view = page.mainApp.view
        var from
        if (row.name !== "") {
            var b = tile(page, row.name)
            from = b.mapToItem(win.contentItem, b.width / 2, b.height / 2)
        } else {
            // Below the last row of either page.
            from = page.mainApp.mapToItem(win.contentItem, 400, page.mainApp.height - 15)
        }
        var lines = panel.link_lines().length
        cpp_tool.clear_sent()
        var root = win.contentItem
        mousePress(root, from.x, from.y)
        for (var i = 1; i <= 10; ++i)
            mouseMove(root, from.x + row.dx * i / 10, from.y, 10)
        mouseRelease(root, from.x + row.dx, from.y)
        tryVerify(function() { return !view.contentItem.moving }, 3000)
        wait(400)
        verify(onPage("ApplicationDesigner"), "a page was opened")
        compare(cpp_para.get_para("m_strMaterialSelName"), "DTF")
        compare(cpp_para.get_para("m_strMaterialSelNameIndex"), "1")
        compare(materialCommands(), [])
        compare(panel.link_lines().length, lines)
        compare(boxes("qrc:/Dialog/ShowMessageBox_question.qml").length, 0)
    }

    function badgeOf(page, name) {
        var b = tile(page, name)
        mousePress(b)
        tryVerify(function() { return part(b, "rmBadge").visible }, 3000)
        mouseRelease(b)
        return part(b, "rmBadge")
    }

    // Delete through the badge and the question; the list rebuilds and keeps the focus.
    function test_delete_own_material() {
        addOwn(["Alpha", "Beta", "Gamma"])
        var page = openApplication()
        mouseClick(badgeOf(page, "own_Beta"))
        tryVerify(function() { return boxes("qrc:/Dialog/ShowMessageBox_question.qml").length === 1 })
        compare(cpp_para.get_para("m_strMessageInfo"), "请您确认是否删除该材质？")
        compare(cpp_para.get_para("m_strMessageCmd"), "Qml##delete_selfmaterial##" + ownFile("Beta") + "##9")
        answer("button_ok")
        tryVerify(function() { return tileNames(page).length === 9 })
        compare(tileNames(page).slice(0, 2), ["Alpha", "Gamma"])
        verify(!panel.exists(ownFile("Beta")))
        verify(panel.exists(ownFile("Gamma")))
        verify(page.mainApp.ownPage.grid.activeFocus)
        compare(cpp_para.get_para("m_strMaterialSelNameIndex"), "1")
    }

    function test_cancelled_delete_keeps_the_material() {
        addOwn(["Alpha"])
        var page = openApplication()
        mouseClick(badgeOf(page, "own_Alpha"))
        answer("button_cancel")
        verify(panel.exists(ownFile("Alpha")))
        compare(tileNames(page)[0], "Alpha")
    }

    // The material in use deleted: the panel falls back to preset 0, and
    // choosing preset 0 then sends its values to the controller.
    function test_delete_material_in_use() {
        addOwn(["Alpha", "Beta", "Gamma"])
        useMaterial(9, "Beta")
        var page = openApplication()
        mouseClick(badgeOf(page, "own_Beta"))
        answer("button_ok")
        tryVerify(function() { return tileNames(page).length === 9 })
        compare(cpp_para.get_para("m_strMaterialSelNameIndex"), "0")

        page.mainApp.view.setCurrentIndex(0)
        tryVerify(function() { return page.mainApp.view.contentItem.contentX === 0 })
        mouseClick(tile(page, "preset_main_designer"))
        tryVerify(function() { return onPage("ZuzAvazaDesigner") })
        compare(materialCommands(), ["Qml##set_temperature", "Qml##set_FirstOnTemper##1"])
        compare(cpp_para.get_para("m_strMaterialSelName"), "主界面")
        // The work screen sent the preset's values.
        verify(sentTo("ZuzAvazaMotion").some(function(c) { return c.indexOf("Qml##ChangeMaterialPara##") === 0 }))
    }

    // A material chosen after others were added before it still deletes the right number.
    function test_delete_after_list_moved() {
        addOwn(["B", "C"])
        useMaterial(9, "C")
        addOwn(["A"])
        var page = openApplication()
        compare(cpp_para.get_para("m_strMaterialSelNameIndex"), "10")
        mouseClick(badgeOf(page, "own_B"))
        answer("button_ok")
        tryVerify(function() { return !panel.exists(ownFile("B")) })
        // C is still in use, now at number 9.
        compare(cpp_para.get_para("m_strMaterialSelName"), "C")
        tryVerify(function() { return cpp_para.get_para("m_strMaterialSelNameIndex") === "9" })
    }

    function test_badge_goes_with_a_page_change() {
        addOwn(["Alpha"])
        var page = openApplication()
        var badge = badgeOf(page, "own_Alpha")
        page.mainApp.view.setCurrentIndex(0)
        verify(!badge.visible)
    }

    // ---- new own material ----

    function openNewName() {
        var page = openApplication()
        mouseClick(tile(page, "tile_custom"))
        tryVerify(function() { return onPage("newMaterialName") })
        return currentPage()
    }

    function test_new_material_opens_the_wizard() {
        var page = openNewName()
        compare(page.input.text, "M1")
        compare(page.input.selectedText, "M1")
        typeName(page, ["f", "e", "l", "t", "ok"])
        tryVerify(function() { return currentPage().wizard === true && currentPage().kind === "temp" })
        compare(cpp_para.get_para("m_sAddMaterialName"), "felt")
        compare(panel.read_key(ownFile("felt"), "m_nDestTemperature", ""), "100")
    }

    // Names are checked as user names are: a refused one shows why, opens
    // nothing and writes no file. A hardware keyboard can type any text.
    function test_refused_name_data() {
        return [
            { tag: "empty", name: "", info: "材质名称不能为空" },
            { tag: "blank", name: "  ", info: "材质名称不能为空" },
            { tag: "space", name: "a b", info: "材质名称只能包含字母、数字和下划线" },
            { tag: "path", name: "x/../../9", info: "材质名称只能包含字母、数字和下划线" },
            { tag: "dot", name: "felt.v2", info: "材质名称只能包含字母、数字和下划线" },
            { tag: "existing, with a space", name: "fe lt", info: "材质名称只能包含字母、数字和下划线", existing: true }
        ]
    }

    function test_refused_name(row) {
        if (row.existing)
            panel.write_file(ownFile(row.name), "[General]\nm_nDestTemperature=99\n")
        var page = openNewName()
        if (row.name === "")
            typeName(page, ["del"])
        else
            page.input.text = row.name
        typeName(page, ["ok"])
        tryVerify(function() { return boxes("qrc:/Dialog/ShowMessageBox.qml").length === 1 })
        compare(cpp_para.get_para("m_strMessageTitle"), "材质名称错误")
        compare(cpp_para.get_para("m_strMessageInfo"), row.info)
        compare(boxes("qrc:/Dialog/ShowMessageBox_question.qml").length, 0)
        wait(50)
        verify(onPage("newMaterialName"))
        compare(cpp_para.get_para("m_sAddMaterialName"), "M1")
        compare(param_mge.get_all_filesname(ownDir() + "/", ".ini").length, row.existing ? 1 : 0)
        verify(!panel.exists(param_mge.get_config_path() + "9.ini"))
    }

    function test_existing_name_asks_before_overwriting_data() {
        return [
            { tag: "cancel", button: "button_cancel" },
            { tag: "overwrite", button: "button_ok" }
        ]
    }

    function test_existing_name_asks_before_overwriting(row) {
        addOwn(["felt"])
        panel.write_key(ownFile("felt"), "m_nDestTemperature", "175")
        var page = openNewName()
        typeName(page, ["f", "e", "l", "t", "ok"])
        tryVerify(function() { return boxes("qrc:/Dialog/ShowMessageBox_question.qml").length === 1 })
        compare(cpp_para.get_para("m_strMessageTitle"), "材质名称重复")
        compare(cpp_para.get_para("m_strMessageInfo"), "当前材质名称已存在，是否覆盖？")
        answer(row.button)
        if (row.tag === "cancel") {
            wait(50)
            verify(onPage("newMaterialName"))
            compare(panel.read_key(ownFile("felt"), "m_nDestTemperature", ""), "175")
        } else {
            tryVerify(function() { return currentPage().wizard === true && currentPage().kind === "temp" })
            compare(panel.read_key(ownFile("felt"), "m_nDestTemperature", ""), "100")
        }
    }

    function test_new_name_return_goes_to_the_second_page() {
        var page = openNewName()
        cpp_para.set_para("m_nTabBarIndex", "0")
        mouseClick(part(page, "key_return"))
        tryVerify(function() { return onPage("ApplicationDesigner") })
        compare(currentPage().mainApp.view.currentIndex, 1)
    }

    // The menu tiles lead to their pages, and those lead back here.
    function test_menu_tile_and_back_data() {
        return [
            { tag: "instruction", title: "操作指南" },
            { tag: "about_machine", title: "关于本机" },
            { tag: "user_information", title: "用户" },
            { tag: "setting", title: "设置" },
            { tag: "contact_us", title: "售后" },
            { tag: "USB_flash", title: "U盘文件" }
        ]
    }

    function test_menu_tile_and_back(row) {
        cpp_para.set_para("m_nTabBarIndex", "1")
        var page = openApplication()
        mouseClick(tile(page, "tile_" + row.tag))
        tryVerify(function() { return !onPage("ApplicationDesigner") && win.pageArea.children.length === 1 })
        var back = findChild(currentPage(), "returnKey")
        if (back === null)
            back = findChild(currentPage(), "key_return")
        verify(back !== null, "a way back")
        var title = findChild(currentPage(), "title")
        if (title !== null)
            compare(title.text, row.title)
        mouseClick(back)
        tryVerify(function() { return onPage("ApplicationDesigner") })
        compare(currentPage().mainApp.view.currentIndex, 1)
        compare(materialCommands(), [])
    }

    // ---- rename of the own material in use ----

    function openRename(name) {
        useMaterial(8, name)
        show(workScreen, "ZuzAvazaDesigner")
        mouseClick(findChild(currentPage(), "materialTile"))
        tryVerify(function() { return onPage("renameMaterial") })
        return currentPage()
    }

    function test_rename_data() {
        return [
            { tag: "new name", keys: ["del", "n", "e", "w", "ok"], files: ["old"], name: "new" },
            { tag: "existing name", keys: ["del", "t", "a", "k", "e", "n", "ok"], files: ["old", "taken"], name: "old" },
            { tag: "return", keys: ["del", "x", "return"], files: ["old"], name: "old" }
        ]
    }

    function test_rename(row) {
        addOwn(row.files)
        panel.write_key(ownFile("old"), "m_nDestTemperature", "111")
        if (row.files.indexOf("taken") >= 0)
            panel.write_key(ownFile("taken"), "m_nDestTemperature", "222")
        var page = openRename("old")
        compare(page.input.selectedText, "old")
        cpp_tool.clear_sent()
        typeName(page, row.keys)
        tryVerify(function() { return onPage("ZuzAvazaDesigner") })
        compare(cpp_para.get_para("m_strMaterialSelName"), row.name)
        compare(panel.read_key(ownFile(row.name), "m_nDestTemperature", ""), "111")
        if (row.files.indexOf("taken") >= 0)
            compare(panel.read_key(ownFile("taken"), "m_nDestTemperature", ""), "222")
        if (row.name !== "old")
            verify(!panel.exists(ownFile("old")))
        compare(sentTo("ZuzAvazaMotion").filter(function(c) { return c.indexOf("Qml##ChangeMaterialPara") === 0 }), [])
    }

    function test_rename_empty_is_refused() {
        addOwn(["old"])
        var page = openRename("old")
        typeName(page, ["del", "ok"])
        tryVerify(function() { return boxes("qrc:/Dialog/ShowMessageBox.qml").length === 1 })
        compare(cpp_para.get_para("m_strMessageInfo"), "材质名称不能为空")
        verify(onPage("renameMaterial"))
        verify(panel.exists(ownFile("old")))
    }

    // In English every tile reads whole, and a preset is stored under the name shown.
    function test_english_tiles() {
        var en = panel.language_files().filter(function(f) { return /Translate_EN\.qm$/.test(f) })
        compare(en.length, 1)
        verify(panel.use_language(en[0]))
        addOwn(["a_rather_long_material_name"])
        var page = openApplication()
        var names = ["preset_main_designer", "preset_cloth", "preset_metal", "tile_custom", "tile_instruction",
                     "tile_about_machine", "tile_user_information", "tile_setting", "tile_contact_us", "tile_USB_flash",
                     "own_a_rather_long_material_name"]
        var labels = []
        for (var i = 0; i < names.length; ++i) {
            var label = tile(page, names[i]).lbname
            labels.push(label.text)
            verify(label.contentWidth <= label.width + 0.5, names[i] + ": " + label.contentWidth + " > " + label.width)
        }
        compare(labels.slice(0, 10), ["General", "Fabric", "Metal plate", "Add material", "User guide", "About",
                                      "Users", "Settings", "After-sales", "USB drive"])
        page.mainApp.view.setCurrentIndex(0)
        tryVerify(function() { return page.mainApp.view.contentItem.contentX === 0 })
        mouseClick(tile(page, "preset_metal"))
        tryVerify(function() { return onPage("ZuzAvazaDesigner") })
        compare(cpp_para.get_para("m_strMaterialSelName"), "Metal plate")
        compare(findChild(currentPage(), "material").text, "Metal plate")
        panel.use_language("")
    }
}
