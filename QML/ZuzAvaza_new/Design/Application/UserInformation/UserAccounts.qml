import QtQuick 2.12
import DKQML 1.0
import "user_rules.js" as Rules

// The operator accounts over param_mge and the global store: what the user
// pages show and one function per operator action. Actions return what the
// page does next: { page: url } to show a page, { message: [title, text] } for
// a message box (the page stays), or {} for nothing.
QtObject {
    id: accounts

    readonly property string guest: Rules.kGuest
    readonly property string usersDir: param_mge.get_config_path() + "TechLibrary/MainMaterial"

    function get(key, def) {
        return cpp_para.try_get_para(key, def)
    }
    function currentUser() {
        return get("m_curUserName", Rules.kGuest)
    }
    function selectedUser() {
        return get("m_SelectUserName", Rules.kGuest)
    }
    function userDir(name) {
        return usersDir + "/" + name
    }
    function users() {
        return param_mge.get_all_username_dirs()
    }
    function exists(name) {
        return param_mge.check_dir_exist(userDir(name)) === 1
    }
    function record(name, key, def) {
        return param_mge.try_get_path_fp_para(usersDir, name, "info.ini", key, def)
    }
    // The stored password, or Rules.kMissing when the record holds none.
    function storedPassword(name) {
        return record(name, "m_sPassWord", Rules.kMissing)
    }
    function createTime(name) {
        return record(name, "m_sCteateTime", Rules.kDefaultCreateTime)
    }
    function hasPresets(name) {
        for (var n = 0; n < Rules.kPresetCount; ++n) {
            if (param_mge.check_file_exist(userDir(name) + "/" + n + ".ini") !== 1)
                return false
        }
        return true
    }

    function page(name) {
        return { page: Rules.page(name) }
    }
    function message(title, text) {
        return { message: [title, text] }
    }
    function apply(keys) {
        for (var i = 0; i < keys.length; ++i)
            cpp_para.set_para(keys[i][0], keys[i][1])
    }
    function nameRefusal(code) {
        if (code === "empty")
            return message(qsTr("用户名错误"), qsTr("用户名不能为空"))
        if (code === "untypable")
            return message(qsTr("用户名错误"), qsTr("用户名只能包含字母、数字和下划线"))
        return message(qsTr("用户名称重复"), qsTr("当前用户名称已存在，请重新输入"))
    }
    // A folder put there from outside the panel: the account operations refuse
    // its name, so it is neither entered nor edited.
    function untypableAccount() {
        return message(qsTr("用户名错误"), qsTr("该用户文件夹名称无效，只能包含字母、数字和下划线"))
    }
    // The chosen account as the login and edit entry need it, or the refusal.
    function unusable(name) {
        if (!Rules.isTypable(name))
            return untypableAccount()
        if (!exists(name))
            return message(qsTr("切换用户失败"), qsTr("该用户不存在"))
        return null
    }

    // ---- user list ----

    // kind: "tap", "double" or "hold"; isAdd for the add button.
    function gesture(name, kind, isAdd) {
        var action = Rules.gestureAction(name, kind, isAdd === true)
        if (action === "add")
            return page("UserNameKeyboard")
        if (action === "switch")
            return switchTo(Rules.kGuest)
        if (action === "")
            return {}
        if (!Rules.isTypable(name))
            return untypableAccount()
        cpp_para.set_para("m_SelectUserName", name)
        return page(action === "login" ? "LoginPasswordKeyboard" : "EditPasswordKeyboard")
    }

    // Makes name the current user and shows the work screen, which then sends
    // that user's material. A folder without its presets has nothing to send.
    function switchTo(name) {
        if (!hasPresets(name)) {
            // Guest cannot be edited on the account page: only the factory reset rebuilds it.
            return message(qsTr("切换用户失败"), name === Rules.kGuest
                           ? qsTr("该用户的材质文件缺失，请在设置中恢复出厂设置。")
                           : qsTr("该用户的材质文件缺失，请在用户信息中重置参数。"))
        }
        apply(Rules.switchKeys(name, get("m_strMaterialSelNameIndex", "0")))
        return { page: Rules.kWorkScreen }
    }

    // ---- login and edit entry of the chosen account ----

    function login(text) {
        var name = selectedUser()
        var refusal = unusable(name)
        if (refusal !== null)
            return refusal
        if (!Rules.loginMatches(text, storedPassword(name)))
            return message(qsTr("切换用户失败"), qsTr("切换用户失败，密码错误，请重新输入。"))
        return switchTo(name)
    }

    // The material in use is left alone here: the account page changes nothing of it.
    function enterEdit(text) {
        var name = selectedUser()
        var refusal = unusable(name)
        if (refusal !== null)
            return refusal
        if (!Rules.editMatches(text, storedPassword(name)))
            return message(qsTr("切换用户失败"), qsTr("密码错误，请重新输入。"))
        return page("EditInformation")
    }

    // ---- new account ----

    function newName(text) {
        var code = Rules.nameError(text, Rules.isTypable(text) && exists(text))
        if (code !== "")
            return nameRefusal(code)
        cpp_para.set_para("m_sAddUserName", text)
        return page("PasswordKeyboard")
    }

    // The password is taken as typed, empty included. An account that has come
    // to exist meanwhile keeps its password and materials.
    function create(text) {
        var name = get("m_sAddUserName", "User0")
        var code = Rules.nameError(name, Rules.isTypable(name) && exists(name))
        if (code !== "")
            return nameRefusal(code)
        param_mge.add_new_user(name, text)
        if (!exists(name) || !hasPresets(name))
            return message(qsTr("创建用户失败"), qsTr("无法创建该用户的文件，请检查存储空间。"))
        return page("UserInformation")
    }

    // ---- account page ----

    function rename(text) {
        var old = selectedUser()
        var code = Rules.nameError(text, Rules.isTypable(text) && exists(text))
        if (code !== "")
            return nameRefusal(code)
        if (!param_mge.modify_user(old, text))
            return message(qsTr("修改信息失败"), qsTr("无法修改该用户的名称。"))
        cpp_para.set_para("m_SelectUserName", text)
        if (currentUser() === old)
            cpp_para.set_para("m_curUserName", text)
        return page("EditInformation")
    }

    function changePassword(text) {
        if (Rules.isBlank(text))
            return message(qsTr("修改密码错误"), qsTr("密码不能为空"))
        param_mge.set_path_fp_para(usersDir, selectedUser(), "info.ini", "m_sPassWord", text)
        var next = page("EditInformation")
        next.pauseMs = 100
        return next
    }

    // Factory presets again, own materials gone, the password kept. When it is
    // the current user, the work screen sends the fresh material next time.
    function reset() {
        var name = selectedUser()
        var pw = Rules.passwordOf(storedPassword(name), Rules.kDefaultPassword)
        if (!param_mge.delete_file(userDir(name)))
            return message(qsTr("重置参数"), qsTr("重置参数失败"))
        param_mge.add_new_user(name, pw)
        if (!hasPresets(name))
            return message(qsTr("重置参数"), qsTr("重置参数失败"))
        if (currentUser() === name) {
            apply(Rules.switchKeys(name, get("m_strMaterialSelNameIndex", "0")))
            // The controller still holds the old values: the next choice of a
            // material, even the one in use, must send.
            cpp_para.set_para("m_lastUserName", "")
        }
        return message(qsTr("重置参数"), qsTr("重置参数完成"))
    }
    // The reset deletes the account's own materials: asked first. done gets
    // what reset() returns.
    function askReset(done) {
        DKMessage.ask(qsTr("重置参数"), qsTr("将删除该用户的自建材质并恢复出厂参数，确定重置吗？"), "", "",
                      function() { done(reset()) })
    }

    function askDelete() {
        DKMessage.ask(qsTr("删除用户"), qsTr("请您确认是否删除该用户？"),
                      "Qml##delete_file##" + userDir(selectedUser()), "param_mge")
    }

    // param_mge deleted an account folder: the chosen one. Without the current
    // user's folder the panel falls back to Guest, as after a switch.
    function deleted() {
        if (selectedUser() === currentUser() && !exists(currentUser()))
            apply(Rules.switchKeys(Rules.kGuest, get("m_strMaterialSelNameIndex", "0")))
        cpp_para.set_para("m_SelectUserName", Rules.kGuest)
        return page("UserInformation")
    }
}
