// The channel database document: every table of the receiver's database, its file
// operations and the shared table operations the commands use.
//
// The document is large (tens of MB of fixed tables): create it once on the heap
// (std::make_unique<CTavrinoDoc>()) and keep it for the whole run.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "edit_history.h"
#include "records.h"

// The parental-control password a new database gets unless the user's settings name another.
inline constexpr char kDefaultNewDatabasePassword[] = "9463";

// The system's own message texts for the file commands.
inline constexpr char kMsgNotCorrectFile[] = "This file is not a correct file,please select another!";
inline constexpr char kMsgCannotOpenFile[] = "Can't not open the file!";
inline constexpr char kMsgCannotSaveFile[] = "Can not save file!";

struct OpenOptions {
    bool writeSettingsDump = true;   // "log.txt" in the current folder, after a packed file
    bool requireWritable = true;     // the editor saves back to the file it opened
};

enum class OpenResult {
    Ok,
    CannotOpen,    // the file could not be opened for reading and writing
    NotCorrect,    // the file is not a correct SDX file; nothing was loaded
};

class CTavrinoDoc {
public:
    CTavrinoDoc();

    // ---- file commands without their dialogs ---------------------------------------
    // New: the defaults of a new database at `path` (".sdx" appended as the New command
    // does). The file on disk is not touched until the first save; until then the database
    // counts as modified.
    void NewDatabase(const std::string& path);
    // Open: reads, checks and parses the file; on success the tables hold the database,
    // the names are cleaned and bDataLoaded is 1. A refused file leaves the tables as they
    // were and bDataLoaded 0; the reason is in strLastError.
    OpenResult OpenDatabase(const std::string& path, const OpenOptions& options = {});
    // Close: forgets the open database (the tables stay as they are).
    void CloseDatabase();
    // Writes the document to strSdxPath. Returns false (and leaves any existing file as it
    // was) when the file cannot be written; the reason is in strLastError.
    bool SaveSdxFile();

    // ---- SDX file format (sdx_file.cpp) ----------------------------------------------
    // Checks the header of `file` (the whole file's bytes), stores it in stSdxHeader and
    // inflates the payload into aucDataBuf. 1 when acceptable, 0 when not.
    int ReadSdxFile(const std::vector<uint8_t>& file);
    // Parses the payload that ReadSdxFile left in aucDataBuf into the tables. Returns false,
    // touching no table, when the payload does not fit the tables or runs past its end.
    bool ParsePayload();
    // Builds the packed payload of the tables into aucDataBuf; returns its length.
    size_t BuildPayload(int charTableCode);
    // The whole file (header and compressed payload) for the tables; false when
    // compression failed.
    bool BuildSdxFile(std::vector<uint8_t>& out);

    // ---- names ------------------------------------------------------------------------
    void InitNewDatabase();
    // Drops from every program name the bytes a name may not hold (FilterNameBytes) in the
    // current character set; ucNameLen keeps its value.
    void CleanProgramNames();

    // ---- shared table operations (favourites.cpp) ------------------------------------
    int DeleteProgramsOfTP(int nTPId);
    int DeleteTransponder(int nIndex);
    int AddToFav(int nFav, int nKey, int bRadio);
    int RemoveFromFav(int nFav, int nKey, int bRadio);
    int FindInFav(int nFav, int nKey, int bRadio) const;
    int ValidateFav(int nFav, int bRadio);
    int RebuildFavLists();

    // ---- undo history and modified flag ------------------------------------------------
    // Every change of the tables goes through an EditTransaction into this history; New,
    // Open and Close reset it.
    EditHistory& History() { return *m_pHistory; }
    const EditHistory& History() const { return *m_pHistory; }
    // The document is modified whenever the history is not at the state last saved.
    // SetModifiedFlag(false) marks the present state as saved; (true) leaves no saved state.
    void SetModifiedFlag(bool modified = true);
    bool IsModified() const { return !m_pHistory->IsClean(); }

    bool IsPackedLayout() const { return stSdxHeader.uiOriginalSize != 0; }
    // The character-table code of the names: the set they are shown, cleaned and typed in,
    // and the code a save writes before the group names (nCharTableOverride, else the
    // system language's).
    int CurrentCharTableCode() const;

    // ---- data ---------------------------------------------------------------------------
    // Work buffer for the uncompressed payload while loading and saving; it grows to the
    // payload of the database at hand (a full database needs about 6.5 MB).
    std::vector<uint8_t> aucDataBuf;
    size_t nPayloadLength = 0;   // bytes of aucDataBuf that hold the payload

    SDX_HEADER stSdxHeader{};
    uint8_t ucTerrSatPos = 255;
    uint8_t ucCableSatPos = 255;
    // The records are packed images; each table starts on an 8-byte boundary so that their
    // 16- and 32-bit fields (every record size is a multiple of 4) are read where they lie.
    alignas(8) SATELLITE_STRUCT astSatellite[kSatelliteCapacity];
    alignas(8) TRANSPONDER_STRUCT astTransponder[kTransponderCapacity];
    alignas(8) PROGRAM_STRUCT astTVProgram[kProgramCapacity];
    alignas(8) PROGRAM_STRUCT astRadioProgram[kProgramCapacity];
    alignas(8) BOX_INFO_STRUCT stBoxInfo;
    alignas(8) WATCH_PROG_STRUCT stWatchProg;
    alignas(8) FAV_LIST_STRUCT astFavList[kFavGroupCount];
    uint8_t aucFavNameBlock[kFavNameBlockSize];
    int bDataLoaded = 0;
    std::string strSdxPath;

    // Password that InitNewDatabase writes (four ASCII digits); front ends set it from the
    // user's settings.
    std::string strNewDatabasePassword = kDefaultNewDatabasePassword;
    // Character-table code of the names (see CurrentCharTableCode); 0 means the code of the
    // system language.
    int nCharTableOverride = 0;
    // Technical reason of the last refused open or failed save, for logs and the CLI.
    std::string strLastError;

private:
    std::unique_ptr<EditHistory> m_pHistory;
};

// Appends ".sdx" as New does: unless the path ends in ".sdx" or ".SDX" (exact case).
std::string WithNewFileExtension(const std::string& path);
// Appends ".sdx" as Save As does: unless ".sdx" or ".SDX" occurs anywhere in the path.
std::string WithSaveAsExtension(const std::string& path);
