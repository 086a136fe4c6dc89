/*
 * Keeps the main window's geometry and the splitter's layout as byte arrays under two keys of the
 * user's QSettings, named by the application's organisation and name.
 */
#include "window_state.h"

#include <QMainWindow>
#include <QSettings>
#include <QSplitter>

#include "app_identity.h"

namespace {

const QString kGeometryKey = QStringLiteral("Window/Geometry");   // size, position, maximised
const QString kSplitterKey = QStringLiteral("Window/Splitter");

QSettings userSettings() { return QSettings(kSettingsOrganisation, kSettingsApplication); }

}  // namespace

void RestoreWindowState(QMainWindow& window, QSplitter& splitter) {
    const QSettings settings = userSettings();
    // On the first run there is no value, and the empty byte array leaves the window's and
    // splitter's current state in place.
    window.restoreGeometry(settings.value(kGeometryKey).toByteArray());
    splitter.restoreState(settings.value(kSplitterKey).toByteArray());
}

void SaveWindowState(const QMainWindow& window, const QSplitter& splitter) {
    QSettings settings = userSettings();
    settings.setValue(kGeometryKey, window.saveGeometry());
    settings.setValue(kSplitterKey, splitter.saveState());
}
