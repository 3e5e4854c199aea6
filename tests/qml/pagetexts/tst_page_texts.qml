import QtQuick 2.12
import QtTest 1.2
import DKQML 1.0
import "../ui"

// Every page, box and keyboard in every built language, at 800 x 480: no text
// is wider than its box or cut short, none runs out of the item it sits in, and
// no two texts overlap. The pages are found in the resources (every file of the
// program's screens that no other file uses as a piece), so a new page or a
// newly filled translation is checked without changing this test.
UiCase {
    name: "PageTexts"

    readonly property real tolerance: 1
    property bool chinese: true
    property int checked: 0
    // Smallest letters still read at arm's length on the 7-inch panel.
    readonly property real minimumSize: 12
    // Room between the letters and the edges of the key or field they sit on.
    readonly property real padding: 4

    function languages() {
        var out = []
        var files = panel.language_files()
        for (var i = 0; i < files.length; ++i)
            out.push({ tag: files[i].replace(/^.*Translate_/, "").replace(".qm", ""), file: files[i] })
        return out
    }

    // The program's screens that no other file builds on: the pages.
    function pages() {
        var files = panel.qml_files()
        var sources = {}
        for (var i = 0; i < files.length; ++i)
            sources[files[i]] = panel.read_file(files[i].substring(3))
        var out = []
        for (var j = 0; j < files.length; ++j) {
            var f = files[j]
            var src = sources[f]
            if (f.indexOf("qrc:/ZuzAvaza_new/") !== 0 || src.indexOf("pragma Singleton") >= 0
                    || /^QtObject\s*\{/m.test(src))
                continue
            var base = f.replace(/^.*\//, "").replace(".qml", "")
            var use = new RegExp("(^|[\\s{:.])" + base + "\\s*\\{", "m")
            var piece = false
            for (var k = 0; k < files.length && !piece; ++k)
                piece = files[k] !== f && use.test(sources[files[k]])
            if (!piece)
                out.push(f)
        }
        return out
    }

    // The boxes the screens open with fixed texts: DKMessage.show / ask (and the
    // user pages' message()) with a translated title and text, read from the sources.
    function messageBoxes() {
        var call = /(DKMessage\.show|DKMessage\.ask|message)\(\s*(?:qsTr\(|qsTranslate\("(\w+)",\s*)"([^"]*)"\)\s*,\s*(?:qsTr\(|qsTranslate\("\w+",\s*)"([^"]*)"\)/g
        var files = panel.qml_files()
        var out = []
        for (var i = 0; i < files.length; ++i) {
            var src = panel.read_file(files[i].substring(3))
            var context = files[i].replace(/^.*\//, "").replace(".qml", "")
            var m
            while ((m = call.exec(src)) !== null)
                out.push({ question: m[1] === "DKMessage.ask", context: m[2] !== undefined ? m[2] : context,
                           title: m[3], info: m[4].replace(/\\n/g, "\n") })
        }
        return out
    }

    readonly property string workPage: "qrc:/ZuzAvaza_new/ZuzAvazaDesigner.qml"

    function situations() {
        return [
            { page: "qrc:/ZuzAvaza_new/Design/Application/Setting/CtrlTemperature.qml",
              prepare: function(page) {
                  page.unlock.apply({ taps: 5, lockShown: true, passwordShown: false, unlocked: true })
              } },
            { page: workPage,
              before: function() { cpp_para.set_para("m_nUseProductionSet", "1") },
              after: function() { cpp_para.set_para("m_nUseProductionSet", "0") } },
            { page: workPage,
              before: function() { cpp_para.set_para("m_nUseSeparateCounter", "1") },
              after: function() { cpp_para.set_para("m_nUseSeparateCounter", "0") } },
            { page: workPage,
              prepare: function() { cpp_signal.update_zuzavaza_workui(true) },
              after: function() { cpp_signal.update_zuzavaza_workui(false) } },
            // The controller silent: the banner over the page and the stale readings.
            { page: workPage,
              prepare: function() { panel.set_controller_stale(true) },
              alsoCheck: "controllerStaleBanner",
              after: function() { panel.set_controller_stale(false) } }
        ]
    }

    function isText(item) {
        return item.elide !== undefined && item.truncated !== undefined && item.lineCount !== undefined
                && item.contentWidth !== undefined
    }

    function textsOf(item, out) {
        for (var i = 0; i < item.children.length; ++i) {
            var c = item.children[i]
            if (!c.visible || c.opacity === 0)
                continue
            if (isText(c) && c.text !== "")
                out.push(c)
            textsOf(c, out)
        }
        return out
    }

    // Where the letters of t are drawn, in the coordinates of item.
    function paintedRect(t, item) {
        var dx = 0
        if (t.horizontalAlignment === Text.AlignHCenter)
            dx = (t.width - t.contentWidth) / 2
        else if (t.horizontalAlignment === Text.AlignRight)
            dx = t.width - t.contentWidth
        var dy = 0
        if (t.verticalAlignment === Text.AlignVCenter)
            dy = (t.height - t.contentHeight) / 2
        else if (t.verticalAlignment === Text.AlignBottom)
            dy = t.height - t.contentHeight
        var p = t.mapToItem(item, dx, dy)
        return { x: p.x, y: p.y, w: t.contentWidth, h: t.contentHeight }
    }

    TextMetrics { id: metrics; text: "Hg" }

    // The pixel size a text that fits itself to its box is drawn at: its line
    // height against the line height of its font at the size asked for.
    function fittedSize(t) {
        var size = t.font.pixelSize > 0 ? t.font.pixelSize : t.font.pointSize * 96 / 72
        metrics.font = t.font
        if (t.lineCount < 1 || metrics.height <= 0)
            return size
        return Math.min(size, size * t.contentHeight / t.lineCount / metrics.height)
    }

    function describe(where, t) {
        return where + " \"" + t.text.replace(/\n/g, "\\n") + "\""
    }

    // Problems of the texts shown under root, appended to bad. Outside Chinese,
    // a Chinese character on the screen is a text that escaped translation.
    function checkTexts(where, root, bad) {
        var texts = textsOf(root, [])
        checked += texts.length
        var rects = []
        for (var i = 0; i < texts.length; ++i) {
            var t = texts[i]
            var what = describe(where, t)
            // The language list names Chinese in Chinese, whatever the language.
            if (!chinese && /[\u3400-\u9fff]/.test(t.text) && t.text !== "中文(简体)")
                bad.push(what + " is not translated")
            if (t.truncated)
                bad.push(what + " is cut short (" + Math.round(t.implicitWidth) + " wide in " + Math.round(t.width) + ")")
            else if (t.wrapMode === Text.NoWrap && t.elide === Text.ElideNone && t.contentWidth > t.width + tolerance)
                bad.push(what + ": " + Math.round(t.contentWidth) + " wide in " + Math.round(t.width))
            else if (t.lineCount > 1 && t.contentHeight > t.height + tolerance)
                bad.push(what + ": " + Math.round(t.contentHeight) + " high in " + Math.round(t.height))
            else if (t.fontSizeMode !== Text.FixedSize && fittedSize(t) < minimumSize)
                bad.push(what + " shrinks to " + fittedSize(t).toFixed(1) + " px to fit")
            var r = paintedRect(t, root)
            rects.push(r)
            // The item the text sits in (a button, a tile) holds it; a drawn box
            // (a rectangle: a key, a field) keeps its letters off its edges.
            var box = t.parent
            while (box !== root && box.populate !== undefined)   // a Row or Column: its own box counts
                box = box.parent
            if (box !== root && box.width > 0 && box.height > 0) {
                var b = paintedRect(t, box)
                // Rounded ends (a pill-shaped key) take more room than square corners.
                var pad = box.border !== undefined && box.radius !== undefined
                        ? Math.max(padding, box.radius * 0.4) : 0
                if (b.x < pad - tolerance || b.x + b.w > box.width - pad + tolerance)
                    bad.push(what + " runs out of its box: " + Math.round(b.x) + ".." + Math.round(b.x + b.w)
                             + " in 0.." + Math.round(box.width))
            }
        }
        // Texts drawn over one another (a few pixels of line spacing do not count).
        for (var a = 0; a < rects.length; ++a) {
            for (var c = a + 1; c < rects.length; ++c) {
                var p = rects[a], q = rects[c]
                var ox = Math.min(p.x + p.w, q.x + q.w) - Math.max(p.x, q.x)
                var oy = Math.min(p.y + p.h, q.y + q.h) - Math.max(p.y, q.y)
                if (ox > 3 && oy > 3 && p.w > 0 && q.w > 0)
                    bad.push(describe(where, texts[a]) + " overlaps \"" + texts[c].text.replace(/\n/g, "\\n") + "\"")
            }
        }
        return texts.length
    }

    function checkPage(url, bad, prepare) {
        var page = win.show_qml(url, win.pageArea)
        if (page === null) {
            bad.push(url + " cannot be opened")
            return
        }
        waitForRendering(page, 1000)
        if (prepare !== undefined) {
            prepare(page)
            waitForRendering(page, 1000)
        }
        var name = url.replace("qrc:/ZuzAvaza_new/", "")
        // The alarm and preparing layers stay empty until the controller reports
        // (tst_alarm_texts reads them), the picture store is never shown; every
        // other page has something to read.
        if (checkTexts(name, page, bad) === 0 && name.indexOf("Alarm") < 0 && name.indexOf("Ready") < 0
                && name.indexOf("Pictures") < 0)
            bad.push(name + " shows no text")
    }

    // A box as the program opens it, with texts of the language in use.
    function checkBox(what, question, title, info, bad) {
        if (question)
            DKMessage.ask(title, info, "", "")
        else
            DKMessage.show(title, info)
        tryVerify(function() { return win.dialogArea.children.length > 0 })
        var box = win.dialogArea.children[win.dialogArea.children.length - 1]
        checkTexts(what, box, bad)
        win.clear_childs(win.dialogArea)
        wait(0)
    }

    function test_page_texts_fit_data() {
        return languages()
    }

    function test_page_texts_fit(row) {
        verify(panel.use_language(row.file), row.file)
        chinese = row.tag === "CN"
        checked = 0
        cpp_para.set_para("m_nProductionSet", "250")
        openWindow()
        var bad = []
        var list = pages()
        verify(list.indexOf("qrc:/ZuzAvaza_new/Design/Application/Setting/Setting.qml") >= 0, list.join(" "))
        verify(list.indexOf("qrc:/ZuzAvaza_new/ZuzAvazaDesigner.qml") >= 0, list.join(" "))
        for (var i = 0; i < list.length; ++i)
            checkPage(list[i], bad)

        // States with more or other texts to read.
        var states = situations()
        for (var j = 0; j < states.length; ++j) {
            var st = states[j]
            if (st.before !== undefined)
                st.before()
            checkPage(st.page, bad, st.prepare)
            if (st.alsoCheck !== undefined)
                checkTexts(st.alsoCheck, findChild(win, st.alsoCheck), bad)
            if (st.after !== undefined)
                st.after()
        }

        // Every box the screens open, and two of the modules', over the work screen.
        win.show_qml(win.firstPage, win.pageArea)
        var boxes = messageBoxes()
        verify(boxes.length > 20, boxes.length)
        for (var m = 0; m < boxes.length; ++m) {
            var x = boxes[m]
            checkBox((x.question ? "question box " : "message box ") + x.context, x.question,
                     qsTranslate(x.context, x.title), qsTranslate(x.context, x.info), bad)
        }
        checkBox("message box ParamMge", false, "", qsTranslate("ParamMge", "恢复出厂设置完成,请重新开机!"), bad)
        checkBox("message box PressDeck", false, "", qsTranslate("PressDeck", "语言包更新失败,请联系售后!"), bad)
        var close = win.show_qml("qrc:/Dialog/CloseDialog.qml", win.replaceArea)
        verify(close !== null)
        checkTexts("close box", close, bad)
        win.clear_childs(win.replaceArea)
        var choose = win.create_qml("qrc:/Module/ChoseMaterial.qml", win.dialogArea, {})
        verify(choose !== null)
        checkTexts("material box", choose, bad)
        win.clear_childs(win.dialogArea)
        win.para.enableShowMoveKeyBoard = true
        win.para.isShowMoveKeyBoard = true
        checkTexts("keyboard", win.moveKeyBoard.item, bad)
        // The number pad's title is the name of the field it edits: the longest ones.
        var fields = ["温度校正", "P过冲参数", "全功率温差"]
        for (var f = 0; f < fields.length; ++f) {
            win.para.targetName = qsTranslate("CtrlTemperature", fields[f])
            checkTexts("keyboard", win.moveKeyBoard.item, bad)
        }
        win.para.targetName = ""
        win.para.isShowMoveKeyBoard = false
        win.para.isShowFuncKeyBoard = true
        checkTexts("keyboard", win.funcKeyBoard, bad)
        win.para.isShowFuncKeyBoard = false

        panel.use_language("")
        console.log(row.tag + ": " + checked + " texts on " + list.length + " pages, "
                    + states.length + " page states, " + boxes.length + " boxes and the keyboards")
        // One line each: a failure message would be cut short.
        for (var b = 0; b < bad.length; ++b)
            console.warn(row.tag + ": " + bad[b])
        verify(bad.length === 0, row.tag + ": " + bad.length + " problem(s), listed above")
    }

    function cleanup() {
        closeWindow()
        panel.use_language("")
        cpp_para.set_para("m_nUseProductionSet", "0")
    }
}
