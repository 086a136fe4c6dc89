// The "Rename Favorite Group" dialog: a new name for a favourite group, at most 14
// characters. The caller stores it.
#pragma once

#include <QDialog>
#include <QString>
#include <array>

#include "records.h"

class QLineEdit;

class CRenameFAVNameDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxNameLength = 14;

    explicit CRenameFAVNameDlg(QWidget* parent = nullptr);

    // m_strName from a stored group name field, and the field for m_strName, in the
    // character set of `charTableCode`: the bytes the user leaves alone come back unchanged
    // (also those the set leaves undefined), typed characters become the set's bytes, and the
    // name keeps what a name may hold, at most the 14 bytes a saved file keeps.
    void SetStoredName(const char (&field)[kFavNameLength], int charTableCode);
    std::array<char, kFavNameLength> StoredName(int charTableCode) const;

    // Value -> control (false) or control -> value (true).
    bool UpdateData(bool bSaveAndValidate);
    void accept() override;

    QString m_strName;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* m_pNameEdit;
};
