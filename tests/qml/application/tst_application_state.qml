import QtQuick 2.12
import QtTest 1.2
import "qrc:/ZuzAvaza_new/Design/Application"
import "qrc:/ZuzAvaza_new/Design/Application/js/application_rules.js" as Rules

// The application page's state object and rules, driven without the page.
AppCase {
    name: "ApplicationState"

    Component {
        id: stateComponent
        ApplicationState {}
    }
    // Pages each state asked for, in order.
    property var navigated: []

    function makeState() {
        var s = createTemporaryObject(stateComponent, null)
        verify(s !== null)
        navigated = []
        s.navigate.connect(function(url) { navigated.push(url) })
        return s
    }

    // Whether choosing preset p resends the material.
    function test_preset_choice_data() {
        return [
            { tag: "preset in use, same user", user: "Guest", last: "Guest", use: 1, name: "DTF", p: 1, sends: false },
            { tag: "preset in use after a user change", user: "anna", last: "Guest", use: 1, name: "DTF", p: 1, sends: true },
            { tag: "another preset", user: "Guest", last: "Guest", use: 1, name: "DTF", p: 3, sends: true },
            { tag: "own material in use", user: "Guest", last: "Guest", use: 9, name: "DTF", p: 1, sends: true },
            // The own material in use was deleted: the number fell back to 0, the name stayed.
            { tag: "preset 0 after the own material in use was deleted", user: "Guest", last: "Guest", use: 0,
              name: "Felt", p: 0, sends: true },
            { tag: "preset 0 in use", user: "Guest", last: "Guest", use: 0, name: "主界面", p: 0, sends: false }
        ]
    }

    function test_preset_choice(row) {
        cpp_para.set_para("m_curUserName", row.user)
        if (row.user !== "Guest")
            param_mge.add_new_user(row.user, "1234")
        cpp_para.set_para("m_lastUserName", row.last)
        useMaterial(row.use, row.name)
        cpp_para.set_para("m_nRunSide", "1")
        var s = makeState()
        s.choosePreset(row.p)
        compare(materialCommands(), row.sends ? ["Qml##set_temperature", "Qml##set_FirstOnTemper##1"] : [])
        compare(cpp_para.get_para("m_nNeedSetPara"), row.sends ? "1" : "0")
        compare(cpp_para.get_para("m_nRunSide"), row.sends ? "0" : "1")
        compare(cpp_para.get_para("m_nTabBarIndex"), "0")
        compare(cpp_para.get_para("m_strMaterialSelNameIndex"), String(row.p))
        compare(cpp_para.get_para("m_strMaterialSelName"), Rules.presetLabel(row.p))
        compare(navigated, [workScreen])
    }

    // The preset's set temperature goes to the store and back into its file; 180 when missing.
    function test_preset_temperature_write_back_data() {
        return [
            { tag: "stored", stored: "150", expect: "150" },
            { tag: "missing", stored: "", expect: "180" }
        ]
    }

    function test_preset_temperature_write_back(row) {
        var file = userDir() + "/5.ini"
        panel.write_file(file, row.stored === "" ? "[General]\nm_nDestTimer=20\n"
                                                 : "[General]\nm_nDestTemperature=" + row.stored + "\n")
        makeState().choosePreset(5)
        compare(cpp_para.get_para("m_nDestTemperature"), row.expect)
        compare(panel.read_key(file, "m_nDestTemperature", "none"), row.expect)
        compare(panel.read_key(file, "m_nDestTimer", "none"), row.stored === "" ? "20" : "none")
    }

    function test_own_material_always_resends() {
        addOwn(["Alpha", "Beta"])
        useMaterial(9, "Beta")
        var s = makeState()
        s.loadOwn()
        compare(s.ownNames, ["Alpha", "Beta"])
        s.chooseOwn(1)
        compare(materialCommands(), ["Qml##set_temperature", "Qml##set_FirstOnTemper##1"])
        compare(cpp_para.get_para("m_nNeedSetPara"), "1")
        compare(cpp_para.get_para("m_strMaterialSelNameIndex"), "9")
        compare(cpp_para.get_para("m_strMaterialSelName"), "Beta")
        compare(cpp_para.get_para("m_nTabBarIndex"), "1")
        compare(navigated, [workScreen])
    }

    // Own materials first, then the seven menu tiles in their order.
    function test_tile_list_data() {
        return [
            { tag: "none", own: 0, tiles: 7, height: 400 },
            { tag: "one", own: 1, tiles: 8, height: 590 },
            { tag: "four", own: 4, tiles: 11, height: 590 },
            { tag: "five", own: 5, tiles: 12, height: 780 },
            { tag: "eight", own: 8, tiles: 15, height: 780 }
        ]
    }

    function test_tile_list(row) {
        var names = []
        for (var i = 0; i < row.own; ++i)
            names.push("m" + i)
        addOwn(names)
        var s = makeState()
        s.loadOwn()
        compare(s.tiles.length, row.tiles)
        compare(s.contentHeight, row.height)
        var keys = s.tiles.map(function(t) { return t.key })
        compare(keys.slice(0, row.own), names)
        compare(keys.slice(row.own), ["custom", "instruction", "about_machine", "user_information",
                                      "setting", "contact_us", "USB_flash"])
        for (var k = 0; k < row.tiles; ++k)
            compare(s.tiles[k].own, k < row.own, keys[k])
    }

    function test_fixed_tiles_open_their_pages_on_the_second_page() {
        var s = makeState()
        s.loadOwn()
        for (var k = 0; k < Rules.fixedTiles.length; ++k) {
            cpp_para.set_para("m_nTabBarIndex", "0")
            s.chooseTile(s.tiles[k])
            compare(cpp_para.get_para("m_nTabBarIndex"), "1")
            compare(navigated[k], Rules.fixedTiles[k].page)
            var c = Qt.createComponent(Rules.fixedTiles[k].page)
            compare(c.status, Component.Ready, Rules.fixedTiles[k].page + " " + c.errorString())
        }
        compare(materialCommands(), [])
    }

    // Damaged or hand-made folders: stray files, spaces, garbage, an
    // unreadable file and hundreds of materials.
    function test_bad_folder_keeps_every_material() {
        var names = []
        for (var i = 0; i < 300; ++i)
            names.push("mat" + (1000 + i))
        addOwn(names)
        panel.write_file(ownDir() + "/readme.txt", "not a material")
        panel.write_file(ownDir() + "/backup.ini.bak", "[General]\n")
        panel.write_file(ownDir() + "/my felt.ini", "[General]\nm_nDestTemperature=140\n")
        panel.write_file(ownDir() + "/garbage.ini", "\u0001\u0002[[[===\n\u00ff")
        panel.write_file(ownDir() + "/locked.ini", "[General]\nm_nDestTemperature=120\n", 0)
        panel.make_dir(ownDir() + "/folder.ini")

        var s = makeState()
        s.loadOwn()
        var expected = names.concat(["garbage", "my felt"]).sort()
        // A file the panel cannot read is not listed (it is left on disk).
        var listed = s.ownNames.filter(function(n) { return n !== "locked" })
        compare(listed, expected)
        verify(panel.exists(ownDir() + "/locked.ini"))
        compare(s.tiles.length, s.ownNames.length + 7)
        compare(s.contentHeight, Rules.contentHeight(s.ownNames.length))

        // The hand-made material can be chosen; a damaged one reads as defaults.
        s.chooseOwn(s.ownNames.indexOf("my felt"))
        compare(cpp_para.get_para("m_strMaterialSelName"), "my felt")
        compare(param_mge.try_get_path_fp_para(userDir(), "SelfMaterial", "garbage.ini", "m_nDestTemperature", "180"), "180")

        // Parameter management refuses names outside the keyboard's characters:
        // the operator is told instead of a question that would do nothing.
        s.askDelete(s.ownNames.indexOf("my felt"))
        compare(cpp_para.get_para("m_strMessageCmd"), "")
        compare(cpp_para.get_para("m_strMessageTitle"), "删除材质")
        verify(panel.exists(ownDir() + "/my felt.ini"))

        // Deleting one of them loses none of the others.
        cpp_tool.send_cmd("param_mge", "Qml##delete_selfmaterial##" + ownFile("mat1000") + "##8")
        s.loadOwn()
        compare(s.ownNames.filter(function(n) { return n !== "locked" }),
                expected.filter(function(n) { return n !== "mat1000" }))
        verify(panel.exists(ownDir() + "/readme.txt"))
        verify(panel.exists(ownDir() + "/garbage.ini"))
    }

    // The number in use follows its material's place; a vanished file falls back to preset 0.
    function test_number_in_use_follows_the_list_data() {
        return [
            { tag: "moved up", files: ["B", "C"], use: 10, name: "C", expect: "9" },
            { tag: "in place", files: ["A", "B", "C"], use: 10, name: "C", expect: "10" },
            { tag: "gone", files: ["A", "B"], use: 10, name: "C", expect: "0" },
            { tag: "preset", files: ["A"], use: 3, name: "HTV", expect: "3" }
        ]
    }

    function test_number_in_use_follows_the_list(row) {
        addOwn(row.files)
        useMaterial(row.use, row.name)
        makeState().loadOwn()
        compare(cpp_para.get_para("m_strMaterialSelNameIndex"), row.expect)
        compare(cpp_para.get_para("m_strMaterialSelName"), row.name)
    }
}
