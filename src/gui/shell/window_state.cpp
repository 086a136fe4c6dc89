#include "shell/window_state.h"

#include <QMainWindow>
#include <QSettings>
#include <algorithm>

#include "common/app_identity.h"

namespace {

const QString kGeometryKey = QStringLiteral("Window/Geometry");   // size, position, maximised
const QString kTreePaneKey = QStringLiteral("Window/TreePaneWidth");
const QString kNameColumnKey = QStringLiteral("Window/NameColumnWidth");
// The splitter as a whole, kept by earlier versions whether or not the user had moved it:
// a width the user never chose is not to outlive the fitting of the pane.
const QString kOldSplitterKey = QStringLiteral("Window/Splitter");

QSettings userSettings() { return QSettings(kSettingsOrganisation, kSettingsApplication); }

void storeWidth(QSettings& settings, const QString& key, int width) {
    if (width > 0) settings.setValue(key, width);
    else settings.remove(key);
}

}  // namespace

void RestoreWindowGeometry(QMainWindow& window) {
    window.restoreGeometry(userSettings().value(kGeometryKey).toByteArray());
}

ChosenWidths LoadChosenWidths() {
    const QSettings settings = userSettings();
    return {std::max(settings.value(kTreePaneKey).toInt(), 0), std::max(settings.value(kNameColumnKey).toInt(), 0)};
}

void SaveWindowState(const QMainWindow& window, const ChosenWidths& widths) {
    QSettings settings = userSettings();
    settings.setValue(kGeometryKey, window.saveGeometry());
    storeWidth(settings, kTreePaneKey, widths.treePane);
    storeWidth(settings, kNameColumnKey, widths.nameColumn);
    settings.remove(kOldSplitterKey);
}
