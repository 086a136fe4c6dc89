// The editor's command numbers, the numbers of its menu items
// and tool-bar buttons. Each QAction keeps its number in QAction::data().
#pragma once

namespace cmd {
inline constexpr int kFileNew = 57600;
inline constexpr int kFileOpen = 57601;
inline constexpr int kFileClose = 32772;
inline constexpr int kFileSave = 57603;
inline constexpr int kFileSaveAs = 57604;
inline constexpr int kFileExportTxt = 32804;      // File > Export TXT...
inline constexpr int kFileApplyOrder = 32940;     // File > Apply Order From...: the order of a reference
inline constexpr int kFileExportOrder = 32941;    // File > Export Order...: the order as an order list
inline constexpr int kFileBackups = 32880;        // File > Backups...: which backups a save keeps
inline constexpr int kFileExportSettingsDump = 32870;   // File > Export Settings Dump...
inline constexpr int kFileExportCsv = 32960;      // File > Export CSV...: the shown kind's programs for a spreadsheet
inline constexpr int kFileImportCsv = 32961;      // File > Import CSV...: such a file read back
inline constexpr int kToolExport = 32803;         // the tool bar's Export button
inline constexpr int kFilePrint = 57607;
inline constexpr int kFilePrintDirect = 57608;   // no menu entry: Ctrl+Shift+P
inline constexpr int kFilePrintPreview = 57609;
inline constexpr int kFilePrintSetup = 57606;
inline constexpr int kFileMru1 = 57616;           // recent files 57616..57619
inline constexpr int kRecentFileCount = 4;
inline constexpr int kAppExit = 57665;
inline constexpr int kEditUndo = 57643;
inline constexpr int kEditRedo = 57644;
inline constexpr int kAddChannel = 32789;
inline constexpr int kEditChannel = 32790;
inline constexpr int kDeleteChannel = 32791;
inline constexpr int kMoveChannel = 32793;
inline constexpr int kSortAToZ = 32794;
inline constexpr int kSortZToA = 32795;
inline constexpr int kSortTransponder = 32801;
inline constexpr int kSortSatellite = 32802;
inline constexpr int kFileCompareWith = 32950;     // File > Compare With...: a second database beside the list
inline constexpr int kFileCloseComparison = 32951;
inline constexpr int kEditCopyToThisDatabase = 32952;   // from the compared database's pane
inline constexpr int kEditFind = 32890;          // Edit > Find: the find box above the channel list
inline constexpr int kToolSelectDuplicates = 32891;      // Tools: same service id on the same transponder
inline constexpr int kToolSelectDuplicateNames = 32892;  // Tools: same name on the same transponder
inline constexpr int kToolSelectByCriteria = 32893;
// The channel list's keyboard commands.
inline constexpr int kEditCut = 57635;           // marks the selected rows for Paste
inline constexpr int kEditCopy = 57634;          // the selected rows as text
inline constexpr int kEditPaste = 57637;         // the marked rows before the current row
inline constexpr int kMoveUp = 32970;            // Alt+Up ... Alt+End: the selected rows by key
inline constexpr int kMoveDown = 32971;
inline constexpr int kMovePageUp = 32972;
inline constexpr int kMovePageDown = 32973;
inline constexpr int kMoveToTop = 32974;
inline constexpr int kMoveToEnd = 32975;
inline constexpr int kMoveToPosition = 32976;    // Edit > Move To Position...
inline constexpr int kRenameChannel = 32977;     // F2: the name edited in the list
inline constexpr int kAddToFav1 = 32980;         // Ctrl+1..9: into FAV1..FAV9 (32980..32988)
inline constexpr int kRemoveFromFav1 = 32990;    // Ctrl+Shift+1..9: out of FAV1..FAV9 (32990..32998)
inline constexpr int kFavKeyCount = 9;
inline constexpr int kViewResetColumns = 32999;  // View > Reset Columns
// The tree's commands, on the node selected in it: its context menus show them.
inline constexpr int kAddAntenna = 33000;
inline constexpr int kEditAntenna = 33001;          // also Enter on a satellite
inline constexpr int kMoveAntenna = 33002;
inline constexpr int kSwapAntenna = 33003;
inline constexpr int kDeleteAntenna = 33004;        // also the Delete key on a satellite
inline constexpr int kAddTransponder = 33005;
inline constexpr int kEditTransponder = 33006;
inline constexpr int kDeleteTransponder = 33007;    // also the Delete key on a transponder
inline constexpr int kModifyTransponders = 33008;
inline constexpr int kLoadSatelliteHtml = 33009;    // a saved listing page
inline constexpr int kLoadScanTables = 33010;
inline constexpr int kLoadSatellitesXml = 33011;
inline constexpr int kRenameFavGroup = 33012;
inline constexpr int kViewTv = 32782;
inline constexpr int kViewRadio = 32783;
inline constexpr int kAppAbout = 57664;
inline constexpr int kNextPane = 57680;
inline constexpr int kPrevPane = 57681;
}  // namespace cmd
