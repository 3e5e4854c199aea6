import QtQuick 2.12

// What the material import page does: the stick's material files, the
// operator's pick and the import. Parameter management judges each file, asks
// before overwriting and shows the outcome.
QtObject {
    property var files: []
    property bool found: false
    // File (path on the stick) -> picked.
    property var picked: ({})
    readonly property int count: pickedFiles().length

    function refresh() {
        found = cpp_tool.udisk_found()
        files = param_mge.usb_material_files()
        picked = ({})
    }
    function isPicked(file) {
        return picked[file] === true
    }
    function toggle(file) {
        var p = {}
        for (var k in picked)
            p[k] = picked[k]
        p[file] = !isPicked(file)
        picked = p
    }
    function pickAll() {
        var p = {}
        var all = pickedFiles().length < files.length
        for (var i = 0; i < files.length; ++i)
            p[files[i]] = all
        picked = p
    }
    function pickedFiles() {
        var out = []
        for (var i = 0; i < files.length; ++i)
            if (picked[files[i]] === true)
                out.push(files[i])
        return out
    }
    function importPicked() {
        var list = pickedFiles()
        if (list.length === 0)
            return
        param_mge.import_materials(list)
        picked = ({})
    }
}
