// The tree's commands on satellites and transponders: Add, Edit, Move, Swap and Delete
// Antenna, Add, Edit and Delete Transponder and Modify Transponders, each on the node selected
// in the tree (the "Antenna" node's imports are src/gui/imports'). Each command asks through its dialogs,
// hands the values to one core command (one undoable step) and then selects what the tree is
// to show; the tree's nodes and the channel list follow the change by themselves.
#pragma once

#include <QObject>
#include <QString>

#include "tree/navigation_tree_model.h"

class CTavrinoDoc;
class Prompter;
class TreeSelection;
struct DeletionCascade;

class CSatelliteTreeCommands : public QObject {
    Q_OBJECT
public:
    using Node = NavigationTreeModel::Node;

    CSatelliteTreeCommands(CTavrinoDoc& doc, Prompter& prompter, TreeSelection& tree, QObject* parent = nullptr);

    // Satellites (the selected satellite node's).
    void OnAddAntenna();
    void OnEditAntenna();
    // The satellite dialog on a copy of satellite s; stores it on OK. 1 after OK, 0 after Cancel.
    int EditSatelliteRecord(int s);
    void OnMoveAntenna();
    void OnSwapAntenna();
    void OnDeleteAntenna();
    // Transponders (the selected transponder node's, or the selected satellite's).
    void OnAddTransponder();
    void OnEditTransponder();
    void OnDeleteTransponder();
    void OnModifyTransponders();

    // The line below a delete question: what goes with the satellite or transponder.
    static QString CascadeDetail(const DeletionCascade& cascade, bool withTransponders);

    // The "To" value the next Move Antenna proposes.
    int NextMoveTarget() const { return m_nNextMoveTarget; }

signals:
    // A short report of what a command did, for the status bar.
    void statusMessage(const QString& text);

private:
    Node Selected() const;
    int SatelliteCount() const;
    void SelectSatellite(int s);

    CTavrinoDoc& m_doc;
    Prompter& m_prompter;
    TreeSelection& m_tree;
    int m_nNextMoveTarget = 1;
};
