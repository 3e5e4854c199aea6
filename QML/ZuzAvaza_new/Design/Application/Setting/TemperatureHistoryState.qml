import QtQuick 2.12
import "history_rules.js" as Rules
import "qrc:/ZuzAvaza_new/Design/js/work_rules.js" as WorkRules

// What the temperature-history page shows: the link's last half hour in the
// panel's unit, and the grid of the temperature axis.
QtObject {
    id: st

    // Seconds between two points: 600 points across the chart are plenty.
    property int step: 3
    property int unit: 0
    readonly property string suffix: WorkRules.unitSuffix(unit)
    property var measuredSeries: []
    property var setSeries: []
    property var axis: Rules.axis([], 0)
    readonly property bool hasData: Rules.hasData(measuredSeries)
    readonly property string measuredText: Rules.latestText(measuredSeries, suffix)
    readonly property string setText: Rules.latestText(setSeries, suffix)

    function refresh() {
        unit = WorkRules.toInt(cpp_para.try_get_para("m_nCurTemeratureUnit", "0")) === 1 ? 1 : 0
        var s = Rules.series(ZuzAvazaMotion.temperature_history(step), unit)
        measuredSeries = s.measured
        setSeries = s.set
        axis = Rules.axis([s.measured, s.set], unit)
    }
}
