import QtQuick 2.12
import QtTest 1.2
import "../ui"
import "qrc:/ZuzAvaza_new/Design/Application/UserInformation"

// The account pages over the real param_mge and a temporary panel root: the
// list's gestures, login, creation, the account page, and account folders that
// were damaged or put there from outside.
UiCase {
    id: t
    name: "Users"

    readonly property string pages: "qrc:/ZuzAvaza_new/Design/Application/UserInformation/"
    readonly property string workScreen: "qrc:/ZuzAvaza_new/ZuzAvazaDesigner.qml"
    readonly property string messageBox: "qrc:/Dialog/ShowMessageBox.qml"
    readonly property string questionBox: "qrc:/Dialog/ShowMessageBox_question.qml"
    property string usersDir: ""

    UserAccounts {
        id: accounts
    }

    function initTestCase() {
        usersDir = param_mge.get_config_path() + "TechLibrary/MainMaterial"
    }

    function init() {
        var names = param_mge.get_all_username_dirs()
        for (var i = 0; i < names.length; ++i) {
            if (names[i] !== "Guest")
                verify(panel.remove_path(usersDir + "/" + names[i]))
        }
        param_mge.add_new_user("Guest", "907815")
        cpp_para.set_para("m_nChangeLanguage", "0")
        cpp_para.set_para("m_lastUserName", "Guest")
        // The window starts as Guest; each test sets its own state after that.
        openWindow()
        cpp_para.set_para("m_curUserName", "Guest")
        cpp_para.set_para("m_SelectUserName", "Guest")
        setMaterial("1", "DTF")
        cpp_para.set_para("m_nNeedSetPara", "0")
    }

    function setMaterial(index, name) {
        cpp_para.set_para("m_strMaterialSelNameIndex", index)
        cpp_para.set_para("m_strMaterialSelName", name)
        cpp_para.set_para("m_nTabBarIndex", index === "0" ? "0" : "1")
    }
    function key(k) {
        return cpp_para.try_get_para(k, "")
    }
    function info(user) {
        return usersDir + "/" + user + "/info.ini"
    }

    // ---- pages ----

    function currentPage() {
        return win.pageArea.children[win.pageArea.children.length - 1]
    }
    function onPage(objectName) {
        return win.pageArea.children.length === 1 && currentPage().objectName === objectName
    }
    function open(page) {
        win.show_qml(pages + page + ".qml", win.pageArea)
        tryVerify(function() { return onPage(page) }, 3000, page)
        return currentPage()
    }
    function part(name) {
        var p = findChild(currentPage(), name)
        verify(p !== null, name)
        return p
    }
    // Types text on the name keyboard, switching caps where the case changes.
    function type(text) {
        mouseClick(part("key_del"))
        for (var i = 0; i < text.length; ++i) {
            var c = text.charAt(i)
            var upper = c !== c.toLowerCase()
            if (c !== c.toUpperCase() || upper) {
                if (currentPage().caps !== upper)
                    mouseClick(part("key_cap"))
            }
            mouseClick(part("key_" + c.toLowerCase()))
        }
    }
    function confirm(text) {
        var input = part("nameInput")
        input.selectAll()
        if (text !== "")
            type(text)
        else
            mouseClick(part("key_del"))
        mouseClick(part("key_ok"))
    }
    function messages() {
        return childrenOf(win.dialogArea, messageBox).map(function(b) { return b.info })
    }
    function expectMessage(text) {
        tryVerify(function() { return messages().length === 1 }, 3000, "message box")
        compare(messages()[0], text)
    }

    // ---- the list ----

    function test_list_shows_users_in_order_current_marked() {
        param_mge.add_new_user("bob", "1")
        param_mge.add_new_user("Anna", "1")
        cpp_para.set_para("m_curUserName", "bob")
        var page = open("UserInformation")
        compare(page.names, ["Anna", "Guest", "bob"])
        compare(String(part("user_bob").color), "#ff8800")
        compare(String(part("user_Anna").color), "#000e33")
        compare(part("userList").contentHeight, 80 * 6)
        verify(part("addUser").visible)
        mouseClick(part("returnKey"))
        tryVerify(function() { return onPage("ApplicationDesigner") })
    }

    function test_guest_switches_at_once_and_ignores_edit_gestures_data() {
        return [
            { tag: "tap", gesture: "tap", switched: true },
            { tag: "double tap", gesture: "double", switched: false },
            { tag: "hold", gesture: "hold", switched: false }
        ]
    }
    function test_guest_switches_at_once_and_ignores_edit_gestures(row) {
        param_mge.add_new_user("Anna", "1234")
        cpp_para.set_para("m_curUserName", "Anna")
        setMaterial("9", "Mine")
        open("UserInformation")
        var guest = part("user_Guest")
        if (row.gesture === "tap") {
            mouseClick(guest)
        } else if (row.gesture === "double") {
            mouseDoubleClickSequence(guest)
        } else {
            mousePress(guest)
            wait(1200)
            mouseRelease(guest)
        }
        if (row.switched) {
            tryVerify(function() { return onPage("ZuzAvazaDesigner") })
            compare(key("m_curUserName"), "Guest")
            compare(key("m_strMaterialSelNameIndex"), "0")
            compare(key("m_strMaterialSelName"), "主界面")
        } else {
            // Past the tap window: the list stays, nothing changed.
            wait(500)
            verify(onPage("UserInformation"))
            compare(key("m_curUserName"), "Anna")
            compare(key("m_strMaterialSelNameIndex"), "9")
        }
    }

    function test_user_gestures_open_their_pages_data() {
        return [
            { tag: "tap", gesture: "tap", page: "LoginPasswordKeyboard" },
            { tag: "double tap", gesture: "double", page: "EditPasswordKeyboard" },
            { tag: "hold", gesture: "hold", page: "EditPasswordKeyboard" },
            { tag: "add", gesture: "add", page: "UserNameKeyboard" }
        ]
    }
    function test_user_gestures_open_their_pages(row) {
        param_mge.add_new_user("Anna", "1234")
        open("UserInformation")
        var anna = part("user_Anna")
        if (row.gesture === "tap")
            mouseClick(anna)
        else if (row.gesture === "double")
            mouseDoubleClickSequence(anna)
        else if (row.gesture === "hold")
            mousePress(anna)
        else
            mouseClick(part("addUser"))
        tryVerify(function() { return onPage(row.page) }, 3000)
        if (row.gesture === "hold")
            mouseRelease(currentPage())
        if (row.gesture !== "add")
            compare(key("m_SelectUserName"), "Anna")
        compare(key("m_curUserName"), "Guest")
    }

    // ---- login ----

    function test_login_data() {
        return [
            { tag: "wrong password", typed: "99", index: "1", ok: false },
            { tag: "empty against a password", typed: "", index: "1", ok: false },
            { tag: "preset stays", typed: "1234", index: "3", ok: true, after: ["3", "HTV"] },
            { tag: "own material gives preset 0", typed: "1234", index: "8", ok: true, after: ["0", "主界面"] }
        ]
    }
    function test_login(row) {
        param_mge.add_new_user("Anna", "1234")
        setMaterial(row.index, row.index === "8" ? "Mine" : "HTV")
        cpp_para.set_para("m_SelectUserName", "Anna")
        open("LoginPasswordKeyboard")
        compare(part("nameInput").echoMode, TextInput.Password)
        confirm(row.typed)
        if (row.ok) {
            tryVerify(function() { return onPage("ZuzAvazaDesigner") })
            compare(key("m_curUserName"), "Anna")
            compare([key("m_strMaterialSelNameIndex"), key("m_strMaterialSelName")], row.after)
            compare(key("m_nRunSide"), "0")
        } else {
            expectMessage("切换用户失败，密码错误，请重新输入。")
            verify(onPage("LoginPasswordKeyboard"))
            var input = part("nameInput")
            compare(input.selectedText, input.text)
            compare(key("m_curUserName"), "Guest")
            compare(key("m_strMaterialSelNameIndex"), row.index)
        }
    }

    // ---- damaged and foreign account folders ----

    // A record without a password falls back to the fixed defaults (four digits
    // at the login, one at the edit entry), never to the field's starting text or
    // an empty entry.
    function test_record_without_password_data() {
        return [
            { tag: "missing info.ini, start text", record: null, login: "0", edit: "0", ok: false },
            { tag: "missing info.ini, empty", record: null, login: "", edit: "", ok: false },
            { tag: "missing info.ini, defaults", record: null, login: "9078", edit: "9", ok: true },
            { tag: "missing info.ini, defaults swapped", record: null, login: "9", edit: "9078", ok: false },
            { tag: "missing info.ini, factory password", record: null, login: "907815", edit: "907815", ok: false },
            { tag: "damaged info.ini, start text", record: "\u0000\u00ff[Gen=\n=\n[[", login: "0", edit: "0", ok: false },
            { tag: "damaged info.ini, defaults", record: "\u0000\u00ff[Gen=\n=\n[[", login: "9078", edit: "9", ok: true },
            { tag: "cut off before the password", record: "[General]\nm_sCteateTime=2025-01-02 03:04:05\nm_sPa",
              login: "9078", edit: "9", ok: true },
            // An empty password is a password: only the empty text matches it.
            { tag: "stored empty, defaults refused", record: "[General]\nm_sPassWord=\n", login: "9078", edit: "9", ok: false },
            { tag: "stored empty, empty accepted", record: "[General]\nm_sPassWord=\n", login: "", edit: "", ok: true }
        ]
    }
    function test_record_without_password(row) {
        param_mge.add_new_user("Anna", "1234")
        verify(panel.remove_path(info("Anna")))
        if (row.record !== null)
            verify(panel.write_file(info("Anna"), row.record))
        cpp_para.set_para("m_SelectUserName", "Anna")

        compare(accounts.login(row.login).page === workScreen, row.ok)
        compare(key("m_curUserName"), row.ok ? "Anna" : "Guest")
        cpp_para.set_para("m_curUserName", "Guest")
        compare(accounts.enterEdit(row.edit).page === pages + "EditInformation.qml", row.ok)
        if (row.record === null)
            compare(accounts.createTime("Anna"), "2024-09-30 09:09:09")
    }

    function test_folder_without_material_files_is_not_entered() {
        param_mge.add_new_user("Anna", "1234")
        for (var n = 0; n < 8; ++n)
            verify(panel.remove_path(usersDir + "/Anna/" + n + ".ini"))
        cpp_para.set_para("m_SelectUserName", "Anna")
        open("LoginPasswordKeyboard")
        confirm("1234")
        expectMessage("该用户的材质文件缺失，请在用户信息中重置参数。")
        verify(onPage("LoginPasswordKeyboard"))
        compare(key("m_curUserName"), "Guest")

        // The account page still opens, and its reset brings the files back.
        var r = accounts.enterEdit("1234")
        compare(r.page, pages + "EditInformation.qml")
        compare(accounts.reset().message[1], "重置参数完成")
        compare(accounts.login("1234").page, workScreen)
        compare(key("m_curUserName"), "Anna")
    }

    // The message names what repairs the account: Guest cannot be edited on
    // the account page, only the factory reset rebuilds it.
    function test_damaged_account_message_names_the_repair_data() {
        return [
            { tag: "Guest", user: "Guest", other: "Anna", text: "该用户的材质文件缺失，请在设置中恢复出厂设置。" },
            { tag: "own account", user: "Anna", other: "Guest", text: "该用户的材质文件缺失，请在用户信息中重置参数。" }
        ]
    }
    function test_damaged_account_message_names_the_repair(row) {
        param_mge.add_new_user("Anna", "1234")
        cpp_para.set_para("m_curUserName", row.other)
        verify(panel.remove_path(usersDir + "/" + row.user + "/3.ini"))
        cpp_para.set_para("m_SelectUserName", row.user)
        if (row.user === "Guest") {
            open("UserInformation")
            mouseClick(part("user_Guest"))
        } else {
            open("LoginPasswordKeyboard")
            confirm("1234")
        }
        expectMessage(row.text)
        compare(key("m_curUserName"), row.other)
    }

    function test_folder_name_the_keyboard_cannot_type_data() {
        return [
            { tag: "space", name: "Anna B" },
            { tag: "accent", name: "José" },
            { tag: "command separator", name: "a##b" }
        ]
    }
    function test_folder_name_the_keyboard_cannot_type(row) {
        verify(panel.make_dir(usersDir + "/" + row.name))
        verify(panel.write_file(info(row.name), "[General]\nm_sPassWord=0\n"))
        open("UserInformation")
        verify(currentPage().names.indexOf(row.name) >= 0)
        mouseClick(part("user_" + row.name))
        expectMessage("该用户文件夹名称无效，只能包含字母、数字和下划线")
        verify(onPage("UserInformation"))
        compare(key("m_SelectUserName"), "Guest")
        // Not reachable through a stale choice either.
        cpp_para.set_para("m_SelectUserName", row.name)
        verify(accounts.login("0").message !== undefined)
        verify(accounts.enterEdit("0").message !== undefined)
        compare(key("m_curUserName"), "Guest")
    }

    // ---- creating an account ----

    function test_new_name_data() {
        return [
            { tag: "accepted", typed: "Bert_2", next: "PasswordKeyboard" },
            { tag: "empty", typed: "", message: "用户名不能为空" },
            { tag: "duplicate", typed: "Anna", message: "当前用户名称已存在，请重新输入" }
        ]
    }
    function test_new_name(row) {
        param_mge.add_new_user("Anna", "1")
        var page = open("UserNameKeyboard")
        compare(part("nameInput").text, "User")
        confirm(row.typed)
        if (row.next) {
            tryVerify(function() { return onPage(row.next) })
            compare(key("m_sAddUserName"), row.typed)
        } else {
            expectMessage(row.message)
            verify(onPage("UserNameKeyboard"))
        }
    }

    function test_create_password_data() {
        return [
            { tag: "start text", typed: null, stored: "907815" },
            { tag: "typed", typed: "ab12", stored: "ab12" },
            { tag: "empty accepted", typed: "", stored: "" }
        ]
    }
    function test_create_password(row) {
        cpp_para.set_para("m_sAddUserName", "Bert")
        open("PasswordKeyboard")
        compare(part("nameInput").text, "907815")
        compare(part("nameInput").echoMode, TextInput.Normal)
        if (row.typed === null)
            mouseClick(part("key_ok"))
        else
            confirm(row.typed)
        tryVerify(function() { return onPage("UserInformation") })
        compare(panel.read_key(info("Bert"), "m_sPassWord", "missing"), row.stored)
        verify(panel.exists(usersDir + "/Bert/7.ini"))
        verify(currentPage().names.indexOf("Bert") >= 0)
        compare(key("m_curUserName"), "Guest")
    }

    function test_create_over_an_existing_account_is_refused() {
        param_mge.add_new_user("Anna", "1234")
        panel.write_key(usersDir + "/Anna/2.ini", "m_nDestTemperature", "150")
        cpp_para.set_para("m_sAddUserName", "Anna")
        open("PasswordKeyboard")
        mouseClick(part("key_ok"))
        expectMessage("当前用户名称已存在，请重新输入")
        compare(panel.read_key(info("Anna"), "m_sPassWord", ""), "1234")
        compare(panel.read_key(usersDir + "/Anna/2.ini", "m_nDestTemperature", ""), "150")
    }

    function test_chosen_account_gone() {
        cpp_para.set_para("m_SelectUserName", "Gone")
        compare(accounts.login("907815").message[1], "该用户不存在")
        compare(accounts.enterEdit("907815").message[1], "该用户不存在")
        compare(key("m_curUserName"), "Guest")
    }

    // ---- the account page ----

    function test_rename_data() {
        return [
            { tag: "current user", current: "Anna", typed: "Anne", after: "Anne" },
            { tag: "another user", current: "Guest", typed: "Anne", after: "Guest" },
            { tag: "unchanged name", current: "Anna", typed: "Anna", message: "当前用户名称已存在，请重新输入" },
            { tag: "empty", current: "Anna", typed: "", message: "用户名不能为空" }
        ]
    }
    function test_rename(row) {
        param_mge.add_new_user("Anna", "1234")
        cpp_para.set_para("m_curUserName", row.current)
        cpp_para.set_para("m_SelectUserName", "Anna")
        open("EditInformation")
        mouseClick(part("renameKey"))
        tryVerify(function() { return onPage("ModifyNameKeyboard") })
        compare(part("nameInput").text, "Anna")
        confirm(row.typed)
        if (row.message) {
            expectMessage(row.message)
            verify(onPage("ModifyNameKeyboard"))
            verify(panel.exists(usersDir + "/Anna"))
            compare(key("m_curUserName"), row.current)
            return
        }
        tryVerify(function() { return onPage("EditInformation") })
        compare(part("nameLine").text, "用户:Anne")
        compare(key("m_SelectUserName"), "Anne")
        compare(key("m_curUserName"), row.after)
        compare(panel.read_key(info("Anne"), "m_sPassWord", ""), "1234")
        verify(!panel.exists(usersDir + "/Anna"))
    }

    function test_change_password_data() {
        return [
            { tag: "new", typed: "77", stored: "77" },
            { tag: "empty refused", typed: "", stored: "1234", message: "密码不能为空" }
        ]
    }
    function test_change_password(row) {
        param_mge.add_new_user("Anna", "1234")
        cpp_para.set_para("m_SelectUserName", "Anna")
        open("EditInformation")
        mouseClick(part("passwordKey"))
        tryVerify(function() { return onPage("ModifyPasswordKeyboard") })
        confirm(row.typed)
        if (row.message) {
            expectMessage(row.message)
            verify(onPage("ModifyPasswordKeyboard"))
        } else {
            tryVerify(function() { return onPage("EditInformation") })
        }
        compare(panel.read_key(info("Anna"), "m_sPassWord", ""), row.stored)
    }

    // The list shows a press at once; the tap itself waits for a possible
    // double tap, which opens the account.
    function test_list_entry_shows_the_press() {
        param_mge.add_new_user("Anna", "1234")
        open("UserInformation")
        var entry = part("user_Anna")
        var ground = String(entry.color)
        mousePress(entry)
        compare(String(entry.color), "#2a7fff")
        mouseRelease(entry)
        compare(String(entry.color), ground)
        verify(onPage("UserInformation"))
        tryVerify(function() { return onPage("LoginPasswordKeyboard") })
    }

    function test_reset_data() {
        return [
            { tag: "password kept", password: "4321", current: "Guest", kept: "4321" },
            { tag: "no password stored", password: null, current: "Guest", kept: "907815" },
            { tag: "current user with an own material", password: "4321", current: "Anna", kept: "4321", own: true },
            { tag: "cancelled", password: "4321", current: "Anna", kept: "4321", cancel: true }
        ]
    }
    function test_reset(row) {
        param_mge.add_new_user("Anna", row.password === null ? "x" : row.password)
        if (row.password === null)
            verify(panel.remove_path(info("Anna")))
        panel.write_key(usersDir + "/Anna/2.ini", "m_nDestTemperature", "150")
        verify(panel.write_file(usersDir + "/Anna/SelfMaterial/Mine.ini", "[General]\nm_nDestTemperature=99\n"))
        cpp_para.set_para("m_curUserName", row.current)
        if (row.own)
            setMaterial("8", "Mine")
        cpp_para.set_para("m_SelectUserName", "Anna")
        open("EditInformation")
        mouseClick(part("resetKey"))
        // Asked first: the account's own materials go with it.
        tryVerify(function() { return childrenOf(win.dialogArea, questionBox).length === 1 })
        compare(key("m_strMessageTitle"), "重置参数")
        verify(panel.exists(usersDir + "/Anna/SelfMaterial/Mine.ini"))
        mouseClick(findChild(childrenOf(win.dialogArea, questionBox)[0], row.cancel ? "button_cancel" : "button_ok"))
        tryVerify(function() { return childrenOf(win.dialogArea, questionBox).length === 0 })
        verify(onPage("EditInformation"))
        if (row.cancel) {
            compare(messages(), [])
            compare(panel.read_key(usersDir + "/Anna/2.ini", "m_nDestTemperature", ""), "150")
            verify(panel.exists(usersDir + "/Anna/SelfMaterial/Mine.ini"))
            return
        }
        expectMessage("重置参数完成")
        compare(panel.read_key(usersDir + "/Anna/2.ini", "m_nDestTemperature", ""), "180")
        compare(panel.read_key(info("Anna"), "m_sPassWord", ""), row.kept)
        verify(!panel.exists(usersDir + "/Anna/SelfMaterial/Mine.ini"))
        if (row.own) {
            compare(key("m_strMaterialSelNameIndex"), "0")
            compare(key("m_nNeedSetPara"), "1")
        }
    }

    // After a reset of the logged-in account the usual way back, choosing the
    // material in use again on the application page, sends the fresh values.
    function test_reset_then_choose_sends_data() {
        return [
            { tag: "preset in use", index: "2", name: "MDF", tile: "preset_HB", temp: "$100=1800*" },
            { tag: "own material in use", index: "8", name: "Mine", tile: "preset_main_designer", temp: "$100=" }
        ]
    }
    function test_reset_then_choose_sends(row) {
        param_mge.add_new_user("Anna", "4321")
        panel.write_key(usersDir + "/Anna/2.ini", "m_nDestTemperature", "150")
        verify(panel.write_file(usersDir + "/Anna/SelfMaterial/Mine.ini", "[General]\nm_nDestTemperature=99\n"))
        cpp_para.set_para("m_curUserName", "Anna")
        cpp_para.set_para("m_lastUserName", "Anna")
        cpp_para.set_para("m_SelectUserName", "Anna")
        setMaterial(row.index, row.name)
        cpp_para.set_para("m_nDestTemperature", "150")
        open("EditInformation")
        mouseClick(part("resetKey"))
        tryVerify(function() { return childrenOf(win.dialogArea, questionBox).length === 1 })
        mouseClick(findChild(childrenOf(win.dialogArea, questionBox)[0], "button_ok"))
        expectMessage("重置参数完成")
        mouseClick(findChild(childrenOf(win.dialogArea, messageBox)[0], "button_ok"))
        tryVerify(function() { return messages().length === 0 })

        cpp_para.set_para("m_nTabBarIndex", "0")
        win.show_qml("qrc:/ZuzAvaza_new/Design/Application/ApplicationDesigner.qml", win.pageArea)
        tryVerify(function() { return onPage("ApplicationDesigner") })
        var view = currentPage().mainApp.view
        tryVerify(function() { return view.width > 0 && !view.contentItem.moving && view.contentItem.contentX === 0 })
        tryVerify(function() { return findChild(currentPage(), row.tile) !== null })
        var lines = panel.link_lines().length
        cpp_tool.clear_sent()
        mouseClick(findChild(findChild(currentPage(), row.tile), "tileButton"))
        tryVerify(function() { return onPage("ZuzAvazaDesigner") })
        var sent = Array.prototype.slice.call(cpp_tool.sent("ZuzAvazaMotion"))
        verify(sent.indexOf("Qml##set_temperature") >= 0, JSON.stringify(sent))
        verify(sent.indexOf("Qml##set_FirstOnTemper##1") >= 0)
        verify(sent.some(function(c) { return c.indexOf("Qml##ChangeMaterialPara##") === 0 }), JSON.stringify(sent))
        var added = Array.prototype.slice.call(panel.link_lines(), lines)
        verify(added.some(function(l) { return l.indexOf(row.temp) === 0 }), JSON.stringify(added))
        if (row.index === "2")
            compare(cpp_para.get_para("m_nDestTemperature"), "180")
    }

    function test_delete_data() {
        return [
            { tag: "current user", current: "Anna", after: "Guest", confirm: true },
            { tag: "another user", current: "bob", after: "bob", confirm: true },
            { tag: "cancelled", current: "Anna", after: "Anna", confirm: false }
        ]
    }
    function test_delete(row) {
        param_mge.add_new_user("Anna", "1234")
        param_mge.add_new_user("bob", "1")
        cpp_para.set_para("m_curUserName", row.current)
        cpp_para.set_para("m_SelectUserName", "Anna")
        open("EditInformation")
        mouseClick(part("deleteKey"))
        tryVerify(function() { return childrenOf(win.dialogArea, questionBox).length === 1 })
        var box = childrenOf(win.dialogArea, questionBox)[0]
        compare(findChild(box, "messageText").text, "请您确认是否删除该用户？")
        mouseClick(findChild(box, row.confirm ? "button_ok" : "button_cancel"))
        if (row.confirm) {
            tryVerify(function() { return onPage("UserInformation") })
            verify(!panel.exists(usersDir + "/Anna"))
            compare(currentPage().names.indexOf("Anna"), -1)
        } else {
            tryVerify(function() { return childrenOf(win.dialogArea, questionBox).length === 0 })
            verify(onPage("EditInformation"))
            verify(panel.exists(usersDir + "/Anna"))
        }
        compare(key("m_curUserName"), row.after)
        if (row.after === "Guest")
            compare(String(part("user_Guest").color), "#ff8800")
    }

    // The keyboard pages lead back where they came from.
    function test_return_keys_data() {
        return [
            { tag: "login", page: "LoginPasswordKeyboard", back: "UserInformation" },
            { tag: "new name", page: "UserNameKeyboard", back: "UserInformation" },
            { tag: "create password", page: "PasswordKeyboard", back: "UserNameKeyboard" },
            { tag: "edit entry", page: "EditPasswordKeyboard", back: "UserInformation" },
            { tag: "rename", page: "ModifyNameKeyboard", back: "EditInformation" },
            { tag: "new password", page: "ModifyPasswordKeyboard", back: "EditInformation" },
            { tag: "account", page: "EditInformation", back: "UserInformation" }
        ]
    }
    function test_return_keys(row) {
        param_mge.add_new_user("Anna", "1234")
        cpp_para.set_para("m_SelectUserName", "Anna")
        open(row.page)
        verify(part(row.page === "EditInformation" ? "returnKey" : "key_return").visible)
        mouseClick(part(row.page === "EditInformation" ? "returnKey" : "key_return"))
        tryVerify(function() { return onPage(row.back) })
    }
}
