#pragma once

#include <array>

#include <QDialog>

#include "core/classfacts.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace ui {

// The teacher's choice of the facts the class works on: whole tables, with or
// without their division facts, up to x10, x12 or x20, saved in the class folder
// for every account that uses it. "Every Fact" removes the choice.
class ClassFactsDialog : public QDialog {
    Q_OBJECT

public:
    explicit ClassFactsDialog(QWidget *parent = nullptr);

    // The choice as the controls set it.
    core::ClassFacts Chosen() const;
    void Choose(const core::ClassFacts &facts);

    // Saves the choice (at least one table), or removes it; the reason it could
    // not be done, shown to the user and returned; empty when it was done.
    QString cmdSave_Click();
    QString cmdEveryFact_Click();

private:
    std::array<QCheckBox *, core::GridSize + 1> chkTables {}; // 1 to 20
    QCheckBox *chkDivision;
    QComboBox *cboUpTo; // x10, x12, x20
    QLabel *lblProblem; // why the file as it stands could not be used
};

} // namespace ui
