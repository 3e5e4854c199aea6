import QtQuick 2.12
import "../js/work_rules.js" as Work

// Where the key-pad pages read and write: the material in use, or the own
// material being created by the wizard. Values go through the path-file store.
QtObject {
    id: files

    property bool wizard: false

    function configPath() {
        return param_mge.get_config_path()
    }
    function user() {
        return cpp_para.try_get_para("m_curUserName", "Guest")
    }
    // { path, folder, file }
    function location() {
        if (wizard)
            return { path: configPath() + "TechLibrary/MainMaterial/" + user(), folder: "SelfMaterial",
                     file: cpp_para.try_get_para("m_sAddMaterialName", "M1") + ".ini" }
        return Work.currentMaterialFile(configPath(), function(key, def) { return cpp_para.try_get_para(key, def) })
    }
    function filePath() {
        var l = location()
        return l.path + "/" + l.folder + "/" + l.file
    }
    function read(key, dflt) {
        var l = location()
        return param_mge.try_get_path_fp_para(l.path, l.folder, l.file, key, dflt)
    }
    // Material file, and the global store too for the material in use.
    function write(key, value) {
        var l = location()
        param_mge.set_path_fp_para(l.path, l.folder, l.file, key, value)
        if (!wizard)
            cpp_para.set_para(key, value)
    }
}
