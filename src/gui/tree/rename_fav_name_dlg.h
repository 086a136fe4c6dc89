// The "Rename Favorite Group" dialog: a new name for a favourite group, at most 14
// characters. It takes the group's stored name field and gives the field for the name typed;
// the caller stores it.
#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <optional>

#include "core/records/records.h"

class Prompter;
class QLineEdit;

class CRenameFAVNameDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxNameLength = 14;

    using NameField = std::array<char, kFavNameLength>;

    // Shows the name of the stored group name `field`; on OK the field for the name typed,
    // else nothing. Both in the character set of `charTableCode`: the bytes the user leaves
    // alone come back unchanged (also those the set leaves undefined), typed characters
    // become the set's bytes, and the name keeps what a name may hold, at most the 14 bytes a
    // saved file keeps.
    static std::optional<NameField> Run(QWidget* parent, Prompter& prompter, const char (&field)[kFavNameLength],
                                        int charTableCode);

    // With a prompter, OK refuses a name holding a character the names' set `charTableCode`
    // has no place for.
    explicit CRenameFAVNameDlg(const QString& initial = QString(), QWidget* parent = nullptr,
                               Prompter* prompter = nullptr, int charTableCode = 0);

    // Value -> control (false) or control -> value (true).
    bool UpdateData(bool bSaveAndValidate);
    void accept() override;
    // The name: `initial` until OK, then as typed.
    const QString& Name() const { return m_strName; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString m_strName;
    QLineEdit* m_pNameEdit;
    Prompter* m_pPrompter;
    int m_nCharTableCode;
};
