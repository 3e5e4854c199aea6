import QtQuick 2.12
import QtTest 1.2
import "qrc:/ZuzAvaza_new/Design/js/work_rules.js" as Rules

TestCase {
    name: "WorkRules"

    // raw in tenths of °C, set point in °C
    function test_temperature_display_data() {
        return [
            { tag: "locked 185 shows 180", raw: 1850, dest: 180, unit: 0, locked: true, up: 1, value: 180, reached: false },
            { tag: "locked 191 shows 191", raw: 1910, dest: 180, unit: 0, locked: true, up: 1, value: 191, reached: false },
            { tag: "locked 170 shows 180", raw: 1700, dest: 180, unit: 0, locked: true, up: 1, value: 180, reached: false },
            { tag: "locked 169 shows 169", raw: 1690, dest: 180, unit: 0, locked: true, up: 1, value: 169, reached: false },
            { tag: "heating 179 not reached", raw: 1790, dest: 180, unit: 0, locked: false, up: 1, value: 179, reached: false },
            { tag: "heating 181 reached", raw: 1815, dest: 180, unit: 0, locked: false, up: 1, value: 180, reached: true },
            { tag: "heating 182 overshoots", raw: 1820, dest: 180, unit: 0, locked: false, up: 1, value: 182, reached: false },
            { tag: "cooling 181 not reached", raw: 1810, dest: 180, unit: 0, locked: false, up: 0, value: 181, reached: false },
            { tag: "cooling 179 reached", raw: 1790, dest: 180, unit: 0, locked: false, up: 0, value: 180, reached: true },
            { tag: "cooling 178 not reached", raw: 1780, dest: 180, unit: 0, locked: false, up: 0, value: 178, reached: false },
            { tag: "decimal set point uses its integer part", raw: 1760, dest: 176.7, unit: 0, locked: false, up: 1, value: 176, reached: true },
            // 176.7 °C = 350.06 °F -> 350
            { tag: "F heating reached at set point", raw: 1767, dest: 176.7, unit: 1, locked: false, up: 1, value: 350, reached: true },
            { tag: "F heating 349 not reached", raw: 1761, dest: 176.7, unit: 1, locked: false, up: 1, value: 349, reached: false },
            { tag: "F heating 351 reached", raw: 1772, dest: 176.7, unit: 1, locked: false, up: 1, value: 350, reached: true },
            { tag: "F cooling 349 reached", raw: 1761, dest: 176.7, unit: 1, locked: false, up: 0, value: 350, reached: true },
            { tag: "F locked band +18", raw: 1867, dest: 176.7, unit: 1, locked: true, up: 1, value: 350, reached: false },
            { tag: "F locked outside band", raw: 1873, dest: 176.7, unit: 1, locked: true, up: 1, value: 369, reached: false },
            { tag: "F locked band -18", raw: 1667, dest: 176.7, unit: 1, locked: true, up: 1, value: 350, reached: false },
            { tag: "F locked below band", raw: 1661, dest: 176.7, unit: 1, locked: true, up: 1, value: 331, reached: false }
        ]
    }
    function test_temperature_display(d) {
        var r = Rules.actualTemperature(d.raw, d.dest, d.unit, d.locked, d.up === 1)
        compare(r.value, d.value)
        compare(r.reached, d.reached)
    }

    function test_set_temperature_text_data() {
        return [
            { tag: "C integer part", dest: 176.7, unit: 0, text: "176℃" },
            { tag: "F rounded", dest: 176.7, unit: 1, text: "350℉" },
            { tag: "F of 180", dest: 180, unit: 1, text: "356℉" }
        ]
    }
    function test_set_temperature_text(d) {
        compare(Rules.setTemperatureText(d.dest, d.unit), d.text)
    }

    function test_bars_data() {
        return [
            { tag: "half way", raw: 900, dest: 180, rate: 50 },
            { tag: "capped", raw: 2000, dest: 180, rate: 100 },
            { tag: "whole percent", raw: 1799, dest: 180, rate: 99 },
            { tag: "no set point", raw: 300, dest: 0, rate: 100 }
        ]
    }
    function test_bars(d) {
        compare(Rules.temperatureRate(d.raw, d.dest), d.rate)
        compare(Rules.coverPercent(Rules.temperatureRate(d.raw, d.dest)), 100 - d.rate)
    }

    function test_time_bar() {
        compare(Rules.secondRate(false, 5, 10), 100)
        compare(Rules.secondRate(true, 5, 15), 33.3)
        compare(Rules.coverPercent(Rules.secondRate(true, 5, 15)), 100 - 33.3)
        // a count above the segment time gives a full bar
        compare(Rules.coverPercent(Rules.secondRate(true, 20, 15)), 0)
        compare(Rules.coverPercent(Rules.secondRate(true, 3, 0)), 0)
    }

    // times: left [10,20,30,40], right [11,21,31,41]; current left 1, right 2
    function test_countdown_table_data() {
        return [
            { tag: "separate left running", sep: true, side: 0, run: true, follow: 0, left: 7, right: 31, dest: 20 },
            { tag: "separate left idle", sep: true, side: 0, run: false, follow: 0, left: 20, right: 31, dest: 20 },
            { tag: "separate right running", sep: true, side: 1, run: true, follow: 1, left: 20, right: 7, dest: 31 },
            { tag: "separate right idle", sep: true, side: 1, run: false, follow: 1, left: 20, right: 31, dest: 31 },
            { tag: "common left running", sep: false, side: 0, run: true, follow: 0, left: 7, right: 30, dest: 20 },
            { tag: "common left idle", sep: false, side: 0, run: false, follow: 0, left: 20, right: 30, dest: 20 },
            { tag: "common right running", sep: false, side: 1, run: true, follow: 1, left: 20, right: 7, dest: 30 },
            { tag: "common right idle", sep: false, side: 1, run: false, follow: 1, left: 20, right: 30, dest: 30 }
        ]
    }
    function test_countdown_table(d) {
        var r = Rules.countdown(d.sep, d.side, d.run, 7, [10, 20, 30, 40], [11, 21, 31, 41], 1, 2)
        compare(r.follow, d.follow)
        compare(r.left, d.left)
        compare(r.right, d.right)
        compare(r.destCount, d.dest)
    }
    function test_countdown_between_stations() {
        compare(Rules.countdown(true, -1, true, 7, [10], [11], 0, 0), null)
        compare(Rules.countdown(false, 2, true, 7, [10], [11], 0, 0), null)
    }

    function test_station_view() {
        var l = Rules.stationView(0, [10, 20, 30, 40], 1, 3)
        verify(l.showL)
        compare([l.left, l.right, l.destCount], [20, 40, 20])
        var r = Rules.stationView(1, [10, 20, 30, 40], 1, 3)
        verify(!r.showL)
        compare(r.destCount, 40)
    }

    function test_segment_row() {
        verify(Rules.canAdd(3))
        verify(!Rules.canAdd(4))
        verify(!Rules.canDelete(1))
        verify(Rules.canDelete(2))
        compare(Rules.segmentButtonWidth(370, 4, 10), 85)
        compare(Rules.segmentButtonWidth(370, 1, 10), 180)
        compare(Rules.segmentButtonWidth(370, 3, 10), 85)
    }

    function test_damaged_file_values_data() {
        return [
            { tag: "count 0", count: "0", index: "0", n: 1, i: 0 },
            { tag: "count 9", count: "9", index: "3", n: 4, i: 3 },
            { tag: "not a number", count: "x", index: "x", n: 1, i: 0 },
            { tag: "index 4", count: "2", index: "4", n: 2, i: 0 },
            { tag: "index -1", count: "2", index: "-1", n: 2, i: 0 }
        ]
    }
    function test_damaged_file_values(d) {
        compare(Rules.segmentCount(d.count), d.n)
        compare(Rules.segmentIndex(d.index), d.i)
    }

    function test_delete_segment_data() {
        return [
            { tag: "selected last", times: [10, 20, 30, 0], n: 3, sel: 2, i: 2,
              count: 2, selected: 1, after: [10, 20, 0, 0], from: 2, to: 2 },
            { tag: "selected middle", times: [10, 20, 30, 40], n: 4, sel: 1, i: 1,
              count: 3, selected: 1, after: [10, 30, 40, 0], from: 1, to: 3 },
            { tag: "left of selection", times: [10, 20, 30, 0], n: 3, sel: 2, i: 0,
              count: 2, selected: 1, after: [20, 30, 0, 0], from: 0, to: 2 },
            { tag: "right of selection", times: [10, 20, 30, 0], n: 3, sel: 0, i: 1,
              count: 2, selected: 0, after: [10, 30, 0, 0], from: 1, to: 2 },
            { tag: "unselected last", times: [10, 20, 0, 0], n: 2, sel: 0, i: 1,
              count: 1, selected: 0, after: [10, 0, 0, 0], from: 1, to: 1 }
        ]
    }
    function test_delete_segment(d) {
        var r = Rules.deleteSegment(d.times, d.n, d.sel, d.i)
        compare(r.count, d.count)
        compare(r.selected, d.selected)
        compare(r.times, d.after)
        compare(r.from, d.from)
        compare(r.to, d.to)
    }
    function test_delete_segment_refused_data() {
        return [
            { tag: "index too large", n: 2, i: 2 },
            { tag: "negative index", n: 2, i: -1 },
            { tag: "only segment", n: 1, i: 0 }
        ]
    }
    function test_delete_segment_refused(d) {
        compare(Rules.deleteSegment([10, 20, 0, 0], d.n, 0, d.i), null)
    }

    function test_count_text_data() {
        return [
            { tag: "99999", c: 99999, text: "99999" },
            { tag: "100000", c: 100000, text: "1" },
            { tag: "0", c: 0, text: "0" },
            { tag: "200000", c: 200000, text: "2" }
        ]
    }
    function test_count_text(d) {
        compare(Rules.countText(d.c), d.text)
    }
    function test_plan_text() {
        compare(Rules.planText(12, "500"), "12/500")
    }

    function test_start_refused_data() {
        return [
            { tag: "plan reached", use: "1", done: "1", refused: true },
            { tag: "plan open", use: "1", done: "0", refused: false },
            { tag: "no plan", use: "0", done: "1", refused: false }
        ]
    }
    function test_start_refused(d) {
        compare(Rules.startRefused(d.use, d.done), d.refused)
    }

    function test_bottom_keys_data() {
        return [
            { tag: "idle automatic at station", state: Rules.Idle, mode: 1, ready: true,
              k: { startVisible: true, startEnabled: true, stopVisible: false, resetEnabled: true,
                   moveRightVisible: true, moveRightEnabled: true, modeEnabled: true, appEnabled: true } },
            { tag: "idle semi-automatic between stations", state: Rules.Idle, mode: 0, ready: false,
              k: { startVisible: true, startEnabled: false, stopVisible: false, resetEnabled: true,
                   moveRightVisible: false, moveRightEnabled: true, modeEnabled: true, appEnabled: true } },
            { tag: "busy", state: Rules.Busy, mode: 1, ready: true,
              k: { startVisible: false, startEnabled: false, stopVisible: true, resetEnabled: false,
                   moveRightVisible: true, moveRightEnabled: false, modeEnabled: true, appEnabled: true } },
            { tag: "running", state: Rules.Running, mode: 1, ready: true,
              k: { startVisible: false, startEnabled: false, stopVisible: true, resetEnabled: false,
                   moveRightVisible: true, moveRightEnabled: false, modeEnabled: false, appEnabled: false } }
        ]
    }
    function test_bottom_keys(d) {
        compare(Rules.bottomKeys(d.state, d.mode, d.ready), d.k)
    }

    function test_work_controls() {
        compare(Rules.workControls(true),
                { temperature: false, countdown: false, pressure: true, production: false, material: true })
        compare(Rules.workControls(false),
                { temperature: true, countdown: true, pressure: true, production: true, material: true })
    }

    function test_alarm_kind_data() {
        return [
            { tag: "0", n: 0, kind: "clear" }, { tag: "1", n: 1, kind: "error" },
            { tag: "2", n: 2, kind: "error" }, { tag: "3", n: 3, kind: "" },
            { tag: "5", n: 5, kind: "error" }, { tag: "6", n: 6, kind: "curtain" },
            { tag: "7", n: 7, kind: "error" }, { tag: "8", n: 8, kind: "reset" },
            { tag: "9", n: 9, kind: "plan" }, { tag: "12", n: 12, kind: "" }
        ]
    }
    function test_alarm_kind(d) {
        compare(Rules.alarmKind(d.n), d.kind)
    }
    function test_alarm_code() {
        compare(Rules.alarmCode(5), "05")
        compare(Rules.alarmCode(12), "12")
    }

    function test_material_file() {
        compare(Rules.materialFile("/c/", "Guest", 3, "3", "M1"),
                { path: "/c/TechLibrary/MainMaterial", folder: "Guest", file: "3.ini" })
        compare(Rules.materialFile("/c/", "Ann", 9, "9", "Mine"),
                { path: "/c/TechLibrary/MainMaterial/Ann", folder: "SelfMaterial", file: "Mine.ini" })
    }

    // The work screen and its setting pages must agree on the file, also on a
    // first start when the store has no material keys yet.
    function test_current_material_file_data() {
        return [
            { tag: "empty store", store: {}, folder: "Guest", file: "1.ini" },
            { tag: "preset 0", store: { m_strMaterialSelNameIndex: "0" }, folder: "Guest", file: "0.ini" },
            { tag: "own", store: { m_curUserName: "Ann", m_strMaterialSelNameIndex: "9" },
              folder: "SelfMaterial", file: "M1.ini" }
        ]
    }

    function test_current_material_file(row) {
        var loc = Rules.currentMaterialFile("/c/", function(key, def) {
            return row.store[key] !== undefined ? row.store[key] : def
        })
        compare(loc.folder, row.folder)
        compare(loc.file, row.file)
    }
}
