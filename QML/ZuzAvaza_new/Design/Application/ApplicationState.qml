import QtQuick 2.12
import DKQML 1.0
import "js/application_rules.js" as Rules

// What the application page and the own-material name pages act on: the
// presets, the own-material list and the tiles, with one function per
// operator action. Pages listen to navigate(url) and show that page.
QtObject {
    id: app

    readonly property string workScreen: "qrc:/ZuzAvaza_new/ZuzAvazaDesigner.qml"
    readonly property string applicationPage: "qrc:/ZuzAvaza_new/Design/Application/ApplicationDesigner.qml"
    readonly property string wizardFirstStep: "qrc:/ZuzAvaza_new/Design/Application/SelfMaterial/TemperatureSet.qml"

    // The page the application page opens on: 0 the presets, else the second page.
    readonly property int tabIndex: Rules.toInt(cpp_para.try_get_para("m_nTabBarIndex", "1")) === 0 ? 0 : 1
    property var presets: Rules.presets
    property var ownNames: []
    property var tiles: Rules.tileList([])
    readonly property real contentHeight: Rules.contentHeight(ownNames.length)

    signal navigate(string url)

    function send(cmd) {
        cpp_tool.send_cmd("ZuzAvazaMotion", cmd)
    }
    function user() {
        return cpp_para.try_get_para("m_curUserName", "Guest")
    }
    function materialDir() {
        return param_mge.get_config_path() + "TechLibrary/MainMaterial"
    }
    function userFolder() {
        return materialDir() + "/" + user()
    }
    function ownFolder() {
        return userFolder() + "/SelfMaterial"
    }
    function ownPath(name) {
        return ownFolder() + "/" + name + ".ini"
    }
    function label(source) {
        return qsTranslate("Material", source)
    }

    // The own materials as the folder holds them now. Only .ini files count,
    // so stray files in the folder never show as materials; the number in use
    // follows its material's place in the list.
    function loadOwn() {
        ownNames = Rules.ownNames(param_mge.get_all_filesname(ownFolder() + "/", ".ini"))
        tiles = Rules.tileList(ownNames)
        var cur = cpp_para.try_get_para("m_strMaterialSelNameIndex", "0")
        var n = Rules.numberInUse(cur, cpp_para.try_get_para("m_strMaterialSelName", "M1"), ownNames)
        if (n !== Rules.toInt(cur))
            cpp_para.set_para("m_strMaterialSelNameIndex", String(n))
    }

    // --- first page ---
    function choosePreset(p) {
        var name = label(Rules.presets[p].label)
        var unchanged = Rules.presetUnchanged(p, name, user(), cpp_para.try_get_para("m_lastUserName", "Guest"),
                                              cpp_para.try_get_para("m_strMaterialSelNameIndex", "0"),
                                              cpp_para.try_get_para("m_strMaterialSelName", "M1"))
        if (unchanged) {
            cpp_para.set_para("m_nNeedSetPara", "0")
        } else {
            cpp_para.set_para("m_nNeedSetPara", "1")
            cpp_para.set_para("m_nRunSide", "0")
        }
        cpp_para.set_para("m_nTabBarIndex", "0")
        cpp_para.set_para("m_strMaterialSelName", name)
        cpp_para.set_para("m_strMaterialSelNameIndex", String(p))
        var file = p + ".ini"
        var temp = param_mge.try_get_path_fp_para(materialDir(), user(), file, "m_nDestTemperature", "180")
        param_mge.set_path_fp_para(materialDir(), user(), file, "m_nDestTemperature", temp)
        cpp_para.set_para("m_nDestTemperature", temp)
        if (!unchanged) {
            send("Qml##set_temperature")
            send("Qml##set_FirstOnTemper##1")
        }
        navigate(workScreen)
    }

    // Back to work with the material in use: nothing is sent again, unless
    // another user took over meanwhile (that user's material must go out).
    function leave() {
        cpp_para.set_para("m_nNeedSetPara", user() === cpp_para.try_get_para("m_lastUserName", "Guest") ? "0" : "1")
        navigate(workScreen)
    }

    // --- second page ---
    function chooseOwn(i) {
        if (i < 0 || i >= ownNames.length)
            return
        cpp_para.set_para("m_nTabBarIndex", "1")
        cpp_para.set_para("m_strMaterialSelName", ownNames[i])
        cpp_para.set_para("m_strMaterialSelNameIndex", String(Rules.ownNumber(i)))
        cpp_para.set_para("m_nNeedSetPara", "1")
        send("Qml##set_temperature")
        send("Qml##set_FirstOnTemper##1")
        navigate(workScreen)
    }
    function openFixed(k) {
        cpp_para.set_para("m_nTabBarIndex", "1")
        navigate(Rules.fixedTiles[k].page)
    }
    // A tile of the second page, own material or menu entry.
    function chooseTile(t) {
        if (t.own)
            chooseOwn(t.index)
        else
            openFixed(t.index)
    }
    // Parameter management takes names of the keyboard's characters only;
    // a hand-made file with others would be refused without a word.
    function askDelete(i) {
        if (i < 0 || i >= ownNames.length)
            return
        var name = ownNames[i]
        if (!Rules.isSafeName(name)) {
            DKMessage.show(qsTr("删除材质"), qsTr("材质名称含有无效字符，无法删除"))
            return
        }
        DKMessage.ask(qsTr("删除材质"), qsTr("请您确认是否删除该材质？"),
                      "Qml##delete_selfmaterial##" + ownPath(name) + "##" + Rules.ownNumber(i), "param_mge")
    }

    // --- new own material (name page) ---
    function newName() {
        return cpp_para.try_get_para("m_sAddMaterialName", "M1")
    }
    // code: what confirmNewName refused ("empty" or "untypable").
    function showNameError(code) {
        if (code === "untypable")
            DKMessage.show(qsTr("材质名称错误"), qsTr("材质名称只能包含字母、数字和下划线"))
        else if (code === "failed")
            DKMessage.show(qsTr("材质名称错误"), qsTr("无法创建该材质的文件，请检查存储空间。"))
        else
            DKMessage.show(qsTr("材质名称错误"), qsTr("材质名称不能为空"))
    }
    // "empty", "untypable" (characters parameter management refuses) or
    // "failed" (no file made): refused, nothing opens; "ask": the overwrite
    // question is open; "created": the file is there and the wizard opens.
    function confirmNewName(name) {
        if (Rules.isBlank(name))
            return "empty"
        if (!Rules.isSafeName(name))
            return "untypable"
        cpp_para.set_para("m_sAddMaterialName", name)
        param_mge.check_dir_exist(ownFolder(), 1)
        if (param_mge.check_file_exist(ownPath(name)) === 1) {
            DKMessage.ask(qsTr("材质名称重复"), qsTr("当前材质名称已存在，是否覆盖？"),
                          "Qml##add_new_selfmaterial##" + ownFolder() + "##" + name, "param_mge")
            return "ask"
        }
        if (param_mge.add_new_selfmaterial(ownFolder(), name) !== 0)
            return "failed"
        navigate(wizardFirstStep)
        return "created"
    }
    function leaveNewName() {
        cpp_para.set_para("m_nTabBarIndex", "1")
        navigate(applicationPage)
    }

    // --- rename of the own material in use ---
    function currentName() {
        return cpp_para.try_get_para("m_strMaterialSelName", "M1")
    }
    // The work screen comes back with nothing to resend either way.
    function confirmRename(name) {
        if (Rules.isBlank(name))
            return "empty"
        var old = currentName()
        var ok = param_mge.modify_selfmaterial(ownPath(old), ownPath(name))
        if (ok)
            cpp_para.set_para("m_strMaterialSelName", name)
        leaveRename()
        return ok ? "renamed" : "kept"
    }
    function leaveRename() {
        cpp_para.set_para("m_nNeedSetPara", "0")
        navigate(workScreen)
    }
}
