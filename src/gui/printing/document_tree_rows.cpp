/*
 * Builds printable tree rows from the document itself rather than from a view: the four roots in
 * order, the satellites with their transponders under the Antenna root, and the favourite group
 * names under the FAV List root when data is loaded. RowWriter derives each row's text position
 * from its depth, the default indentation and text offset, and the width of its label in the
 * SansFont(13) font. Satellite and transponder counts come from the header, clamped to the tables'
 * capacities, and are 0 when no data is loaded.
 */
#include "printing/document_tree_rows.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <algorithm>
#include <string>

#include "core/document/tavrino_doc.h"
#include "core/names/display_names.h"
#include "printing/node_icons.h"
#include "printing/print_fonts.h"

namespace {

// The normal image of each kind of node (node_icons.h).
constexpr int kRootImages[4] = {5, 6, 7, 8};
constexpr int kFolderImage = 1;
constexpr int kTransponderImage = 3;
// Positions among the four roots named by g_pszTreeRootNames.
constexpr int kRootAntenna = 1;
constexpr int kRootFavList = 3;

class RowWriter {
public:
    explicit RowWriter(TreePrintRows& rows) : m_rows(rows) {}

    void Add(int depth, const QString& label, int image) {
        TreePrintRow row;
        row.label = label;
        row.image = NodeImage(image);
        // Every level, the first included, is indented by one step: the roots have expand buttons.
        row.textLeft = (depth + 1) * kTreeDefaultIndentation + kTreeDefaultTextOffset;
        // Worked: depth 0 gives 1 * 20 + 22 = 42 and depth 2 gives 3 * 20 + 22 = 82, with the text
        // ending at that left edge plus the label's advance.
        row.textRight = row.textLeft + m_metrics.horizontalAdvance(label);
        // A row is at least the default pane width; a label from 82 with an advance of 150 ends at
        // 232 and widens its row to 232.
        row.rowRight = std::max(kTreeDefaultWidth, row.textRight);
        m_rows.rows.push_back(std::move(row));
    }

private:
    TreePrintRows& m_rows;
    // Measured once per writer, for every label of the tree.
    QFontMetrics m_metrics{SansFont(13)};
};

}  // namespace

TreePrintRows DocumentTreeRows(const CTavrinoDoc& doc) {
    TreePrintRows rows;
    rows.lineHeight = kTreeDefaultRowHeight;
    RowWriter writer(rows);
    const int code = doc.CurrentCharTableCode();
    // A negative count in the header becomes 0 and one past the capacity becomes the capacity, so
    // the loops below stay inside the tables.
    const int satellites = doc.bDataLoaded ? std::clamp<int>(doc.stSdxHeader.sSatNumber, 0, kSatelliteCapacity) : 0;
    const int transponders = doc.bDataLoaded ? std::clamp<int>(doc.stSdxHeader.sTPNumber, 0, kTransponderCapacity) : 0;

    // Each satellite's transponders in table order, from one pass over the table; a
    // transponder of no satellite (200 and above: terrestrial, cable) has no node.
    std::vector<std::vector<int>> owned(static_cast<size_t>(satellites));
    for (int t = 0; t < transponders; ++t) {
        const uint32_t owner = uiSatIndex(doc.astTransponder[t]);
        // The owner must be one of the counted satellites: with 3 satellites, an owner of 5 or 200
        // is dropped. Pushing in table order keeps each satellite's transponders in table order.
        if (owner < uint32_t(kMaxSatellites) && owner < uint32_t(satellites)) owned[owner].push_back(t);
    }

    for (int root = 0; root < 4; ++root) {
        // The roots are written even with no data loaded; then Antenna has no satellites and FAV
        // List no groups.
        writer.Add(0, QCoreApplication::translate("Messages", g_pszTreeRootNames[root]), kRootImages[root]);
        if (root == kRootAntenna) {
            for (int s = 0; s < satellites; ++s) {
                const std::string label = FormatSatelliteLabel(doc.astSatellite[s], s, true);
                writer.Add(1, QString::fromStdString(NameToUtf8(label.c_str(), label.size(), code)), kFolderImage);
                // Numbering restarts at 1 under each satellite and counts only its own
                // transponders.
                int number = 0;
                for (int t : owned[size_t(s)])
                    writer.Add(2, QString::fromStdString(FormatTransponderLabel(doc.astTransponder[t], ++number)),
                               kTransponderImage);
            }
        } else if (root == kRootFavList && doc.bDataLoaded) {
            // Each group name is a fixed-length field decoded with the document's character table.
            for (int g = 0; g < kFavGroupCount; ++g)
                writer.Add(1, QString::fromStdString(NameToUtf8(doc.stBoxInfo.aucFavReName[g], kFavNameLength, code)),
                           kFolderImage);
        }
    }
    return rows;
}
