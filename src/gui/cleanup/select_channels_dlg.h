// "Select by Criteria": the criteria a channel must meet to be selected, all of them at once
// (AND). The satellites and transponders to choose from are the tree's nodes, with their
// labels. The dialog only returns the criteria (m_criteria); Tools > Select by Criteria
// selects the channels.
#pragma once

#include <QDialog>
#include <QPushButton>

#include "channel_cleanup.h"

class CTavrinoDoc;
class NavigationTreeModel;
class QCheckBox;
class QComboBox;

class CSelectChannelsDlg : public QDialog {
    Q_OBJECT
public:
    CSelectChannelsDlg(const CTavrinoDoc& doc, const NavigationTreeModel& tree, QWidget* parent = nullptr);

    // Controls -> m_criteria; OK is refused (and disabled) while no criterion is checked.
    void accept() override;

    ChannelCriteria m_criteria;

private:
    // What the controls say now.
    ChannelCriteria CriteriaChosen() const;
    void FillTransponders();
    void UpdateControls();
    QCheckBox* AddCheck(const QString& text, const char* objectName);

    const CTavrinoDoc& m_doc;
    const NavigationTreeModel& m_tree;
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
