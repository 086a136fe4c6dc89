// The channel database document: the tables of one database (DatabaseTables) with the file
// they belong to, the file commands without their dialogs, and the undo history of the
// changes made since the file was opened. The file format itself is sdx_file.h; the shared
// table and favourite operations are favourites.h; the history is edit_history.h.
//
// The document is large (tens of MB of fixed tables): create it once on the heap
// (std::make_unique<CTavrinoDoc>()) and keep it for the whole run.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/base/translate.h"
#include "core/format/backup_files.h"
#include "core/records/database_tables.h"

class EditHistory;

// The parental-control password a new database gets unless the user's settings name another.
inline constexpr char kDefaultNewDatabasePassword[] = "9463";

// The system's own message texts for the file commands.
inline constexpr char kMsgNotCorrectFile[] = TAVRINO_TRANSLATE_NOOP("Messages", "This file is not a correct file,please select another!");
inline constexpr char kMsgCannotOpenFile[] = TAVRINO_TRANSLATE_NOOP("Messages", "Can't not open the file!");
inline constexpr char kMsgCannotSaveFile[] = TAVRINO_TRANSLATE_NOOP("Messages", "Can not save file!");

struct OpenOptions {
    // After a packed file, the receiver-settings dump goes to settingsDumpPath, which the
    // front end chooses (the editor: its state folder). No path, no dump: the core never
    // writes into the current folder on its own.
    bool writeSettingsDump = true;
    // Refuses a file that cannot be written as well as read. Opening needs read access only:
    // a database on read-only media opens, and a save then says that it cannot write there.
    bool requireWritable = false;
    std::string settingsDumpPath = {};
};

enum class SaveResult {
    Ok,
    BackupFailed,   // the old file could not be backed up; nothing was written
    CannotWrite,    // the file could not be written; the old file is as it was
};

enum class OpenResult {
    Ok,
    CannotOpen,    // the file could not be opened (for reading, or as the options ask)
    NotCorrect,    // the file is not a correct SDX file; nothing was loaded
};

class CTavrinoDoc : public DatabaseTables {
public:
    CTavrinoDoc();
    ~CTavrinoDoc();

    // ---- file commands without their dialogs ---------------------------------------
    // New: the defaults of a new database at `path` (".sdx" appended as the New command
    // does). The file on disk is not touched until the first save; until then the database
    // counts as modified.
    void NewDatabase(const std::string& path);
    // Open: reads, checks and parses the file. On success the tables hold the database as
    // the open leaves it: nDeclaredCharTable the code the file's group names carry, the
    // program names cleaned (CleanProgramName) in the set of CurrentCharTableCode, the favourite
    // lists repaired from the programs' favourite bits (RebuildFavLists: stale entries
    // dropped, missing members appended), once, here; bDataLoaded is 1 and the document is
    // unmodified. A refused file leaves bDataLoaded 0 and the reason in strLastError; a file
    // that is not correct leaves the tables as they were (its header aside).
    OpenResult OpenDatabase(const std::string& path, const OpenOptions& options = {});
    // Close: forgets the open database (the tables stay as they are).
    void CloseDatabase();
    // Writes the document to strSdxPath. Before the first save that replaces that file since
    // it was opened, created or chosen by Save As, the old file is kept as `backup` says;
    // when that fails nothing is written (CannotWrite rather than BackupFailed when the file
    // could not be written either: read-only media). On failure any existing file is as it
    // was and the reason is in strLastError.
    SaveResult SaveDatabase(const BackupOptions& backup);
    // SaveDatabase without backups; true when saved.
    bool SaveSdxFile();
    // True while the next save would be the first to replace the file at strSdxPath since it
    // was opened, created or chosen: the save that keeps a backup.
    bool IsBackupDue() const;

    // ---- names ------------------------------------------------------------------------
    void InitNewDatabase();
    // Drops from every program name the bytes a name may not hold (FilterNameBytes) in the
    // current character set; ucNameLen keeps its value.
    void CleanProgramNames();

    // ---- undo history and modified flag ------------------------------------------------
    // Every change of the tables goes through an EditTransaction into this history; New,
    // Open and Close reset it.
    EditHistory& History() { return *m_pHistory; }
    const EditHistory& History() const { return *m_pHistory; }
    // The document is modified whenever the history is not at the state last saved.
    // SetModifiedFlag(false) marks the present state as saved; (true) leaves no saved state.
    void SetModifiedFlag(bool modified = true);
    bool IsModified() const;

    // The character-table code of the names: the set they are read, shown, cleaned and typed
    // in, and the code a save writes before the group names. nCharTableOverride when set;
    // else the code the file declares (nDeclaredCharTable), whatever the language; else, for
    // a new database and a file whose names carry no code, the system language's.
    int CurrentCharTableCode() const;

    // ---- data besides the tables --------------------------------------------------------
    // The file's bytes while an open reads them; kept, as aucDataBuf is, so that each open
    // reuses the memory of the one before.
    std::vector<uint8_t> aucFileBuf;
    int bDataLoaded = 0;
    std::string strSdxPath;

    // Password that InitNewDatabase writes (four ASCII digits); front ends set it from the
    // user's settings.
    std::string strNewDatabasePassword = kDefaultNewDatabasePassword;
    // The set chosen for the names whatever the file declares (see CurrentCharTableCode): for
    // a file whose names were written in another set than it declares. 0: none chosen. An
    // open reads the names in it; the front end chooses it for one file.
    int nCharTableOverride = 0;
    // Technical reason of the last refused open or failed save, for logs and the CLI.
    std::string strLastError;

private:
    std::unique_ptr<EditHistory> m_pHistory;
    // The file that a save has backed up or replaced since it was opened, created or chosen.
    std::string m_strReplacedPath;
};

// Appends ".sdx" as New does: unless the path ends in ".sdx" or ".SDX" (exact case).
std::string WithNewFileExtension(const std::string& path);
// Appends ".sdx" as Save As does: unless ".sdx" or ".SDX" occurs anywhere in the path.
std::string WithSaveAsExtension(const std::string& path);
