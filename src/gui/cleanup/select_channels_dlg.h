// "Select by Criteria": the criteria a channel must meet to be selected, all of them at once
// (AND). The satellites and transponders to choose from are the tree's nodes, with their
// labels. The dialog only gives the criteria; Tools > Select by Criteria selects
// the channels.
#pragma once

#include <QDialog>
#include <optional>
#include <QPushButton>

#include "core/edits/channel_cleanup.h"

class CTavrinoDoc;
class Prompter;
class NavigationTreeModel;
class QCheckBox;
class QComboBox;

class CSelectChannelsDlg : public QDialog {
    Q_OBJECT
public:
    // On OK the criteria chosen, else nothing.
    static std::optional<ChannelCriteria> Run(QWidget* parent, Prompter& prompter, const CTavrinoDoc& doc,
                                              const NavigationTreeModel& tree);

    CSelectChannelsDlg(const CTavrinoDoc& doc, const NavigationTreeModel& tree, QWidget* parent = nullptr);

    // OK is refused (and disabled) while no criterion is checked.
    void accept() override;
    // The criteria chosen at OK.
    const ChannelCriteria& Criteria() const { return m_criteria; }

private:
    // What the controls say now.
    ChannelCriteria CriteriaChosen() const;
    void FillTransponders();
    void UpdateControls();
    QCheckBox* AddCheck(const QString& text, const char* objectName);

    const CTavrinoDoc& m_doc;
    const NavigationTreeModel& m_tree;
    ChannelCriteria m_criteria;
    QCheckBox* m_pScrambling;
    QComboBox* m_pScramblingCombo;
    QCheckBox* m_pLocked;
    QCheckBox* m_pNoVideo;
    QCheckBox* m_pNoAudio;
    QCheckBox* m_pEmptyName;
    QCheckBox* m_pSatellite;
    QComboBox* m_pSatelliteCombo;
    QCheckBox* m_pTransponder;
    QComboBox* m_pTransponderCombo;
    QCheckBox* m_pNoFavourite;
    QCheckBox* m_pOrphan;
    QPushButton* m_pOk;
};
