// The document's file commands with their dialogs and messages: New, Open, Close, Save and
// Save As, the window title, the recent-file list and the settings dump. The document itself
// (CTavrinoDoc) knows no dialogs; this class asks the user and calls it.
#pragma once

#include <QObject>
#include <QSettings>
#include <QString>
#include <QStringList>

#include "common/app_identity.h"

class CTavrinoDoc;
class Prompter;


class CDocumentCommands : public QObject {
    Q_OBJECT
public:
    CDocumentCommands(CTavrinoDoc& doc, Prompter& prompter, QObject* parent = nullptr);

    void OnFileNew();
    void OnFileOpen();
    void OnFileClose();
    void OnFileSave();
    void OnFileSaveAs();
    // File > Backups...: the dialog of which backups a save keeps, stored in the settings.
    void OnFileBackups(QWidget* window);
    // File > Export Settings Dump...: the receiver settings as the dump after each Open has
    // them, to a file the user chooses. For a database of the packed layout.
    void OnFileExportSettingsDump();
    bool CanExportSettingsDump() const;
    // Opens the database at `path` as File > Open does after its dialog (the command line, a
    // recent file). An open database is closed first, as File > Close does (asking about its
    // changes; Cancel keeps it and opens nothing). True when the database was loaded; after a
    // failure no database is open.
    bool OpenFile(const QString& path);
    void OpenRecentFile(int nEntry);
    // View > Names' Character Set: the open database's file read again, its names in the set
    // of `code` (0: the one the file declares), after the question about unsaved changes that
    // Close asks. The choice holds for this file while it is open (any other open reads the
    // names as their file declares) and is kept in no setting: a save writes the chosen set's
    // code in front of the group names, so that the file declares it from then on. Until then
    // the database counts as changed. True when the file was read again.
    bool ReadNamesInCharTable(int code);
    // Whether a set can be chosen: a database is open and its file exists to be read again.
    bool CanChooseNamesCharTable() const;
    // The main window is closing: asks to save a changed database. False when the user
    // cancelled the question or the save failed: the window stays open.
    bool SaveModifiedBeforeExit();

    bool IsDataLoaded() const;
    // The window title: the prefix, and with a database open its path and the placeholder
    // "[*]" where the window shows its modified mark (QWidget::setWindowModified).
    QString Title() const;
    // Most recent first, at most four.
    QStringList RecentFiles() const;

signals:
    void titleChanged(const QString& title);
    // The database was saved to `path`.
    void saved(const QString& path);
    // A database was opened, created or closed, or the recent-file list changed.
    void stateChanged();
    // A database was opened or created: the panes show it from the top. The tree follows
    // these two; the commands never steer it.
    void databaseLoaded();
    // The database was closed: the panes show nothing.
    void databaseClosed();

private:
    enum class SaveOutcome { Saved, Declined, CannotWrite };

    // OpenFile with the names read in the set of `namesCharTable` (0: as the file declares).
    bool OpenFileReadingNamesIn(const QString& path, int namesCharTable);
    // Closes the open database (if any), asking first whether to save its changes. False when
    // the user cancelled or nothing was saved: the database stays open.
    bool CloseCurrent();
    // Asks whether to save a changed database that is about to go, and saves it on Yes. False
    // when the user cancelled (Escape) or nothing was saved.
    bool SaveChangesIfWanted();
    // Saves to the database's own file; when that cannot be written, offers Save As. True
    // when the database was saved (and is then unmodified).
    bool Save();
    // Asks for a file (and whether to replace it), saves there and makes it the database's
    // file. True when saved.
    bool SaveAs();
    // Saves to strSdxPath with the backups of the settings, asking whether to go on when the
    // backup cannot be made (Declined: the user did not); on failure tells the user. The
    // modified flag stays as it is.
    SaveOutcome SaveOrReport();
    void SetTitle();
    QString LastUsedFolder() const;
    void AddRecentFile(const QString& path);
    void RemoveRecentFile(const QString& path);
    void StoreRecentFiles(const QStringList& files);
    QString NewDatabasePassword() const;

    CTavrinoDoc& m_doc;
    Prompter& m_prompter;
    // The user's settings, read once and written back by the event loop (or at the end).
    mutable QSettings m_settings{kSettingsOrganisation, kSettingsApplication};
};
