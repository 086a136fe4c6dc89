#include "document/document_commands.h"

#include <QFileInfo>
#include <QSettings>

#include "common/command_ids.h"
#include "common/file_prompts.h"
#include "common/message_text.h"
#include "common/prompter.h"
#include "core/base/file_io.h"
#include "core/document/tavrino_doc.h"
#include "core/format/settings_dump.h"
#include "document/backup_dlg.h"
#include "document/backup_settings.h"
#include "document/state_folder.h"

namespace {

QString sdxOpenFilter() { return CDocumentCommands::tr("SDX Files (*.sdx);;All Files (*.*)"); }
QString newFilter() { return CDocumentCommands::tr("SDX Files (*.sdx);;Bin Files (*.bin);;All Files (*.*)"); }
const QString kRecentGroup = QStringLiteral("Recent File List");
const QString kPasswordKey = QStringLiteral("NewDatabasePassword");
// After "Can not save file!": the changes can still go to another file.
constexpr char kMsgSaveElsewhere[] = QT_TRANSLATE_NOOP("Messages", "Do you want to save the database under another name?");

bool isFourDigits(const QString& text) {
    if (text.size() != 4) return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9') return false;
    return true;
}

}  // namespace

CDocumentCommands::CDocumentCommands(CTavrinoDoc& doc, Prompter& prompter, QObject* parent)
    : QObject(parent), m_doc(doc), m_prompter(prompter) {}

bool CDocumentCommands::IsDataLoaded() const { return m_doc.bDataLoaded != 0; }

QString CDocumentCommands::Title() const {
    const QString prefix = QString::fromLatin1(kTitlePrefix);
    if (!IsDataLoaded()) return prefix;
    // A "[*]" of the path itself is written twice, which the window shows as it stands.
    const QString path =
        ShownPath(FromNativePath(m_doc.strSdxPath)).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    return prefix + path + QStringLiteral("[*]");
}

void CDocumentCommands::SetTitle() { emit titleChanged(Title()); }

// Where New and Open start: the folder of the database used last.
QString CDocumentCommands::LastUsedFolder() const { return StartFolderOf(RecentFiles().value(0)); }

// The password a new database gets: the user's setting when it is four digits, which is all
// the receiver accepts.
QString CDocumentCommands::NewDatabasePassword() const {
    const QString password = m_settings.value(kPasswordKey, QString::fromLatin1(kDefaultNewDatabasePassword)).toString();
    return isFourDigits(password) ? password : QString::fromLatin1(kDefaultNewDatabasePassword);
}

// ---- the commands ------------------------------------------------------------------------

// New, Open and a recent file work with a database open too: it is closed first, as File >
// Close does, once the user has chosen what comes in its place (a cancelled file dialog
// leaves it open).

void CDocumentCommands::OnFileNew() {
    // A file that exists is asked about here, where its name was chosen; declining asks for
    // another name. The file on disk stays as it is until the first save.
    QString path;
    do {
        const QString chosen = m_prompter.fileName(
            {false, tr("New File"), newFilter(), QString(), LastUsedFolder()});
        if (chosen.isEmpty()) return;
        path = FromNativePath(WithNewFileExtension(ToNativePath(chosen)));
    } while (!ConfirmReplaceFile(m_prompter, path));
    if (!CloseCurrent()) return;
    m_doc.strNewDatabasePassword = NewDatabasePassword().toStdString();
    m_doc.nCharTableOverride = 0;   // a new database's names are in the system language's set
    m_doc.NewDatabase(ToNativePath(path));
    emit databaseLoaded();
    SetTitle();
    // The file enters the recent files when it is first saved.
    emit stateChanged();
}

void CDocumentCommands::OnFileOpen() {
    const QString path = m_prompter.fileName(
        {false, tr("Select File"), sdxOpenFilter(), QString(), LastUsedFolder()});
    if (path.isEmpty()) return;
    OpenFile(path);
}

bool CDocumentCommands::OpenFile(const QString& name) { return OpenFileReadingNamesIn(name, 0); }

bool CDocumentCommands::OpenFileReadingNamesIn(const QString& name, int namesCharTable) {
    // Should this open fail, no database is open, as after Close.
    if (!CloseCurrent()) return false;
    // A name from the command line may be relative; the title and the recent files show
    // where the database really is.
    const QString path = AbsolutePath(name);
    // The settings dump goes to the editor's state folder, where it replaces nothing of the
    // user's; File > Export Settings Dump... puts it where the user wants it.
    OpenOptions options;
    options.settingsDumpPath = SettingsDumpPath();
    m_doc.nCharTableOverride = namesCharTable;
    const OpenResult result = m_doc.OpenDatabase(ToNativePath(path), options);
    if (result != OpenResult::Ok) m_doc.nCharTableOverride = 0;
    switch (result) {
        case OpenResult::CannotOpen:
            m_prompter.message(kAppTitle, MessageText(kMsgCannotOpenFile), Prompter::Icon::None,
                               ShownText(m_doc.strLastError));
            return false;
        case OpenResult::NotCorrect:
            m_prompter.message(kAppTitle, MessageText(kMsgNotCorrectFile), Prompter::Icon::Error,
                               ShownText(m_doc.strLastError));
            return false;
        case OpenResult::Ok:
            break;
    }
    // A save writes another code than the file declares.
    if (namesCharTable != 0 && namesCharTable != m_doc.nDeclaredCharTable) m_doc.SetModifiedFlag(true);
    emit databaseLoaded();
    SetTitle();
    AddRecentFile(path);
    return true;
}

void CDocumentCommands::OpenRecentFile(int nEntry) {
    const QStringList files = RecentFiles();
    if (nEntry < 0 || nEntry >= files.size()) return;
    const QString path = files[nEntry];
    // Kept when the user keeps the open database; forgotten when the file cannot be opened.
    if (!CloseCurrent()) return;
    if (!OpenFile(path)) RemoveRecentFile(path);
}

bool CDocumentCommands::CanChooseNamesCharTable() const {
    return IsDataLoaded() && QFileInfo::exists(FromNativePath(m_doc.strSdxPath));
}

bool CDocumentCommands::ReadNamesInCharTable(int code) {
    if (!CanChooseNamesCharTable() || code == m_doc.nCharTableOverride) return false;
    return OpenFileReadingNamesIn(FromNativePath(m_doc.strSdxPath), code);
}

void CDocumentCommands::OnFileSave() {
    if (!IsDataLoaded() || !m_doc.IsModified()) return;
    Save();
}

void CDocumentCommands::OnFileSaveAs() {
    if (!IsDataLoaded()) return;
    SaveAs();
}

bool CDocumentCommands::Save() {
    switch (SaveOrReport()) {
        case SaveOutcome::Saved: m_doc.SetModifiedFlag(false); return true;
        case SaveOutcome::Declined: return false;
        case SaveOutcome::CannotWrite: break;
    }
    // Read-only media, a folder that went away: the changes are still here and can go to
    // another file.
    return m_prompter.question(kAppTitle, MessageText(kMsgSaveElsewhere)) && SaveAs();
}

bool CDocumentCommands::SaveAs() {
    const QString current = FromNativePath(m_doc.strSdxPath);
    std::string target;
    // Declining to replace a file asks for another name.
    for (;;) {
        const QString chosen = m_prompter.fileName({true, tr("Select File"), sdxOpenFilter(),
                                                    QFileInfo(current).fileName(), StartFolderOf(current)});
        if (chosen.isEmpty()) return false;
        target = WithSaveAsExtension(ToNativePath(chosen));
        // Writing the database's own file is what Save does; any other file is asked about.
        const QString targetPath = FromNativePath(target);
        if (SameFile(targetPath, current) || ConfirmReplaceFile(m_prompter, targetPath)) break;
    }
    const std::string previousPath = m_doc.strSdxPath;
    m_doc.strSdxPath = target;
    if (SaveOrReport() != SaveOutcome::Saved) {
        // The tables still belong to the file they came from.
        m_doc.strSdxPath = previousPath;
        return false;
    }
    m_doc.SetModifiedFlag(false);
    SetTitle();
    return true;
}

void CDocumentCommands::OnFileBackups(QWidget* window) {
    const auto chosen = CBackupDlg::Run(window, m_prompter, LoadBackupOptions(),
                                        IsDataLoaded() ? QFileInfo(FromNativePath(m_doc.strSdxPath)).fileName() : QString());
    if (chosen) StoreBackupOptions(*chosen);
}

bool CDocumentCommands::CanExportSettingsDump() const { return IsDataLoaded() && m_doc.IsPackedLayout(); }

void CDocumentCommands::OnFileExportSettingsDump() {
    if (!CanExportSettingsDump()) return;
    // Declining to replace a file asks for another name.
    QString path;
    do {
        path = m_prompter.fileName({true, tr("Export Settings Dump"),
                                    tr("TXT Files (*.txt);;All Files (*.*)"),
                                    QString::fromLatin1(kSettingsDumpFile),
                                    StartFolderOf(FromNativePath(m_doc.strSdxPath))});
        if (path.isEmpty()) return;
    } while (!ConfirmReplaceFile(m_prompter, path));
    const std::string text = BuildBoxInfoDump(m_doc.stBoxInfo);
    std::string error;
    if (!WriteFileReplacing(ToNativePath(path), text.data(), text.size(), error))
        m_prompter.message(kAppTitle, tr("Can not write file!\n") + ShownPath(path), Prompter::Icon::Error,
                           ShownText(error));
}

void CDocumentCommands::OnFileClose() { CloseCurrent(); }

bool CDocumentCommands::CloseCurrent() {
    if (!IsDataLoaded()) return true;
    // Cancelled, or nothing was saved: the database stays open, so that nothing is lost.
    if (!SaveChangesIfWanted()) return false;
    m_doc.CloseDatabase();
    emit databaseClosed();
    SetTitle();
    emit stateChanged();
    return true;
}

bool CDocumentCommands::SaveModifiedBeforeExit() {
    if (!SaveChangesIfWanted()) return false;
    m_doc.SetModifiedFlag(false);
    return true;
}

bool CDocumentCommands::SaveChangesIfWanted() {
    if (!m_doc.IsModified()) return true;
    switch (m_prompter.cancellableQuestion(kAppTitle, tr("Do you want to save changed data ?"))) {
        case Prompter::Answer::Yes: return Save();
        case Prompter::Answer::No: return true;
        case Prompter::Answer::Cancel: break;
    }
    return false;
}

CDocumentCommands::SaveOutcome CDocumentCommands::SaveOrReport() {
    SaveResult result = m_doc.SaveDatabase(LoadBackupOptions());
    if (result == SaveResult::BackupFailed) {
        // The file is as it was; saving without the backup is the user's choice.
        const QString question =
            tr("The backup of %1 could not be made, so the file has not been changed.\n\n%2\n\n"
                           "Save without a backup?")
                .arg(FromNativePath(m_doc.strSdxPath), FromNativePath(m_doc.strLastError));
        if (!m_prompter.question(kAppTitle, question)) return SaveOutcome::Declined;
        result = m_doc.SaveDatabase(BackupOptions{BackupMode::Off});
    }
    if (result == SaveResult::Ok) {
        // A new database's file exists from its first save on.
        AddRecentFile(FromNativePath(m_doc.strSdxPath));
        emit saved(FromNativePath(m_doc.strSdxPath));
        return SaveOutcome::Saved;
    }
    m_prompter.message(kAppTitle, MessageText(kMsgCannotSaveFile), Prompter::Icon::Error,
                       ShownText(m_doc.strLastError));
    return SaveOutcome::CannotWrite;
}

// ---- recent files ------------------------------------------------------------------------

QStringList CDocumentCommands::RecentFiles() const {
    QStringList files;
    for (int i = 1; i <= cmd::kRecentFileCount; ++i) {
        const QString file = m_settings.value(QStringLiteral("%1/File%2").arg(kRecentGroup).arg(i)).toString();
        if (!file.isEmpty()) files << file;
    }
    return files;
}

void CDocumentCommands::StoreRecentFiles(const QStringList& files) {
    for (int i = 1; i <= cmd::kRecentFileCount; ++i) {
        const QString key = QStringLiteral("%1/File%2").arg(kRecentGroup).arg(i);
        if (i <= files.size()) m_settings.setValue(key, files[i - 1]);
        else m_settings.remove(key);
    }
    emit stateChanged();
}

void CDocumentCommands::AddRecentFile(const QString& path) {
    const QString absolute = AbsolutePath(path);
    QStringList files = RecentFiles();
    files.removeAll(absolute);
    files.prepend(absolute);
    StoreRecentFiles(files.mid(0, cmd::kRecentFileCount));
}

void CDocumentCommands::RemoveRecentFile(const QString& path) {
    QStringList files = RecentFiles();
    files.removeAll(path);
    StoreRecentFiles(files);
}
