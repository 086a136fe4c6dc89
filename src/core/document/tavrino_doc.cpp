#include "core/document/tavrino_doc.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <iterator>

#include "core/base/file_io.h"
#include "core/document/edit_history.h"
#include "core/format/sdx_file.h"
#include "core/format/settings_dump.h"
#include "core/names/char_table.h"
#include "core/names/name_bytes.h"

namespace {

constexpr const char* kNewFavouriteNames[] = {"Movie", "Music", "News", "Fav4", "Fav5", "Fav6", "Fav7"};
constexpr char kNewDatabaseTypeText[] = "SDX";

bool endsWith(const std::string& text, const char* suffix) {
    const size_t n = std::strlen(suffix);
    return text.size() >= n && text.compare(text.size() - n, n, suffix) == 0;
}

}  // namespace

CTavrinoDoc::CTavrinoDoc() : m_pHistory(std::make_unique<EditHistory>(*this)) {}

CTavrinoDoc::~CTavrinoDoc() = default;

bool CTavrinoDoc::IsModified() const { return !m_pHistory->IsClean(); }

void CTavrinoDoc::SetModifiedFlag(bool modified) {
    if (modified) m_pHistory->SetNoCleanState();
    else m_pHistory->SetClean();
}

int CTavrinoDoc::CurrentCharTableCode() const {
    if (nCharTableOverride != 0) return nCharTableOverride;
    return nDeclaredCharTable != 0 ? nDeclaredCharTable : LangIdToCharTable(SystemLangId());
}

void CTavrinoDoc::InitNewDatabase() {
    std::memset(&stSdxHeader, 0, sizeof stSdxHeader);
    stSdxHeader.sSaveMark = kSaveMark;
    // The editor's own layout, so that a new database saves and opens again.
    std::memcpy(stSdxHeader.acTypeText, kNewDatabaseTypeText, sizeof kNewDatabaseTypeText);
    stSdxHeader.sSatSize = kSatelliteSize;
    stSdxHeader.sTPSize = kTransponderSize;
    stSdxHeader.sProgramSize = kProgramSize;
    stSdxHeader.sBoxInfoSize = kBoxInfoSize;
    stSdxHeader.sWatchSize = kWatchSize;
    stSdxHeader.sFavNumber = kFavGroupCount;
    stSdxHeader.sFavSize = kFavListSize;

    std::memset(&stBoxInfo, 0, sizeof stBoxInfo);
    for (size_t g = 0; g < std::size(kNewFavouriteNames); ++g)
        std::strncpy(stBoxInfo.aucFavReName[g], kNewFavouriteNames[g], kFavNameLength);
    set_uiTrans(stBoxInfo, 5);
    stBoxInfo.ucModulatorNo = 38;
    stBoxInfo.ucRFAudio = 1;
    set_uiVolLevel(stBoxInfo, 40);
    std::memset(stBoxInfo.acPassword, '0', sizeof stBoxInfo.acPassword);
    std::memcpy(stBoxInfo.acPassword, strNewDatabasePassword.data(),
                std::min(strNewDatabasePassword.size(), sizeof stBoxInfo.acPassword));

    std::memset(astSatellite, 0, sizeof astSatellite);
    std::memset(astTransponder, 0, sizeof astTransponder);
    std::memset(astTVProgram, 0, sizeof astTVProgram);
    std::memset(astRadioProgram, 0, sizeof astRadioProgram);
    // A new database has empty favourite lists, not the lists of a database closed earlier.
    std::memset(astFavList, 0, sizeof astFavList);
    std::memset(aucFavNameBlock, 0, sizeof aucFavNameBlock);
}

void CTavrinoDoc::CleanProgramNames() {
    // The names are read in the character set they are shown in.
    const int code = CurrentCharTableCode();
    for (int i = 0; i < stSdxHeader.sTVNumber; ++i) CleanProgramName(astTVProgram[i], code);
    for (int i = 0; i < stSdxHeader.sRadioNumber; ++i) CleanProgramName(astRadioProgram[i], code);
}

void CTavrinoDoc::NewDatabase(const std::string& path) {
    strSdxPath = WithNewFileExtension(path);
    m_strReplacedPath.clear();
    InitNewDatabase();
    nDeclaredCharTable = 0;
    bDataLoaded = 1;
    // Nothing is on disk yet: the new database counts as changed, so that Save writes it and
    // closing asks before it is lost.
    m_pHistory->Reset(false);
}

OpenResult CTavrinoDoc::OpenDatabase(const std::string& path, const OpenOptions& options) {
    strSdxPath = path;
    m_strReplacedPath.clear();
    OpenResult result = OpenResult::Ok;
    if (!ReadWholeFile(path, aucFileBuf, options.requireWritable, strLastError))
        result = OpenResult::CannotOpen;
    else if (ReadSdxFile(*this, aucFileBuf, strLastError) == 0 ||
             !ParsePayload(*this, strLastError, nCharTableOverride, LangIdToCharTable(SystemLangId())))
        result = OpenResult::NotCorrect;
    // Whatever was open before is gone: its path and header are replaced.
    bDataLoaded = result == OpenResult::Ok ? 1 : 0;
    m_pHistory->Reset(true);
    if (result == OpenResult::Ok && options.writeSettingsDump && !options.settingsDumpPath.empty() && IsPackedLayout())
        DumpBoxInfo(stBoxInfo, options.settingsDumpPath);
    return result;
}

void CTavrinoDoc::CloseDatabase() {
    bDataLoaded = 0;
    strSdxPath.clear();
    m_strReplacedPath.clear();
    m_pHistory->Reset(true);
}

bool CTavrinoDoc::IsBackupDue() const {
    if (m_strReplacedPath.empty()) return true;
    if (m_strReplacedPath == strSdxPath) return false;
    // The same file by another name (a relative path, a link) is the same file.
    std::error_code ec;
    return !std::filesystem::equivalent(m_strReplacedPath, strSdxPath, ec);
}

SaveResult CTavrinoDoc::SaveDatabase(const BackupOptions& backup) {
    std::vector<uint8_t> file;
    if (!BuildSdxFile(*this, CurrentCharTableCode(), file, strLastError)) return SaveResult::CannotWrite;
    if (IsBackupDue()) {
        if (!KeepBackup(strSdxPath, backup, strLastError)) {
            // On read-only media the file could not be saved either: that is what to say.
            std::string reason;
            if (CanReplaceFile(strSdxPath, reason)) return SaveResult::BackupFailed;
            strLastError = reason;
            return SaveResult::CannotWrite;
        }
        // Made once: a save that fails after it leaves the old file, already kept.
        if (backup.FilesKept() > 0) m_strReplacedPath = strSdxPath;
    }
    if (!WriteFileReplacing(strSdxPath, file.data(), file.size(), strLastError)) return SaveResult::CannotWrite;
    m_strReplacedPath = strSdxPath;
    return SaveResult::Ok;
}

bool CTavrinoDoc::SaveSdxFile() { return SaveDatabase(BackupOptions{}) == SaveResult::Ok; }

std::string WithNewFileExtension(const std::string& path) {
    return endsWith(path, ".sdx") || endsWith(path, ".SDX") ? path : path + ".sdx";
}

std::string WithSaveAsExtension(const std::string& path) {
    return path.find(".SDX") == std::string::npos && path.find(".sdx") == std::string::npos ? path + ".sdx" : path;
}
