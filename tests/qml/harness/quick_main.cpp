// Entry of every Qt Quick Test executable: the tst_*.qml files of one folder
// run against the real modules and a temporary panel root.
#include "QmlPanel.h"

#include <QtQuickTest>

QUICK_TEST_MAIN_WITH_SETUP(pressdeck_qml, PanelQuickSetup)
