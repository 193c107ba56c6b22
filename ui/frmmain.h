#pragma once

#include <array>
#include <cstdint>

#include <QMainWindow>
#include <QString>

#include "core/questionengine.h"

class QAction;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace platform {
class BevelButton;
class Panel3D;
}

namespace ui {

class FormLabel;
class FormLine;
class FormListBox;
class FormShape;
class FormTextBox;

// The main window: the practice panels for times and division, the table list,
// the statistics, the difficulty levels and the menus that open the dialogs. It
// owns the question engine and is the engine's question display.
class frmMain : public QMainWindow, private core::QuestionDisplay {
    Q_OBJECT

public:
    explicit frmMain(QWidget *parent = nullptr);
    ~frmMain() override;

    core::QuestionEngine &engine() { return engine_; }
    platform::BevelButton *timesButton(int index) const { return TimesButtons.at(index); }
    QString helpFile() const { return helpFile_; }

    // The reset for a new pupil, run inside each sign-in.
    void ResetForNewPupil();

    // Event handlers; they also call one another as plain procedures.
    void Form_Load();
    void Form_Activate();
    void Form_Unload();
    void Form_MouseMove();
    void PnlTimes_MouseMove();
    void PnlDivision_MouseMove();
    void TimesButtons_MouseMove(int Index);
    void TimesButtons_Click(int Index);
    void List1_Click();
    void OptDiff_Click(int Index);
    void Text1_KeyPress(std::int16_t &KeyAscii);
    void txtDivAnswer_KeyPress(std::int16_t &KeyAscii);
    void Text2_KeyPress(std::int16_t &KeyAscii);
    void Text3_KeyPress(std::int16_t &KeyAscii);
    void Label9_Click();
    void mnuMissed_Click();
    void mnuExit_Click();
    void mnuTimes_Click();
    void mnuFileDivision_Click();
    void mnuHigh_Click();
    void mnuRandomD_Click();
    void mnuViewTables_Click();
    void mnuViewDivision_Click();
    void mnuNewUser_Click();
    void mnuCurrentUser_Click();
    void mnuHelp_Click();

    // What F1 does: opens the help file named at load.
    void ShowHelp();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The question display of the engine, mapped onto the controls.
    std::string Text(core::PracticeSet set, core::DisplayField field) const override;
    void SetText(core::PracticeSet set, core::DisplayField field, const std::string &text) override;
    void SetVerdictColor(core::PracticeSet set, std::uint32_t bgr) override;
    void SetStatText(core::StatField field, const std::string &text) override;
    void FocusAnswerBox(core::PracticeSet set) override;

    void createStatistics(QWidget *form);
    void createDifficulty(QWidget *form);
    void createTableList(QWidget *form);
    void createTimesPanel(QWidget *form);
    void createDivisionPanel(QWidget *form);
    void createMenus();
    void createButton(int index, QWidget *parent, int left, int top);
    void enableDisabledButtons();
    core::PracticeSet currentSet() const;
    void logQuestion() const;

    core::QuestionEngine engine_;
    QString helpFile_;
    QWidget *form_ = nullptr;

    // Statistics strip.
    QGroupBox *Frame2;
    QLabel *Label5;
    QLabel *Label10;
    FormLabel *Label9;
    QLabel *Label11;
    QLabel *Label12;
    QLabel *Label1;
    // Difficulty levels.
    QGroupBox *FraDiff;
    std::array<QRadioButton *, 4> OptDiff{};
    // Table list.
    platform::Panel3D *SSPanel1;
    FormListBox *List1;
    // Practice panels and what sits on them.
    platform::Panel3D *PnlTimes;
    platform::Panel3D *PnlDivision;
    std::array<QLabel *, 2> Image1{};
    std::array<QLabel *, 2> Label16{};
    std::array<FormShape *, 2> Shape1{};
    std::array<QLabel *, 2> Label6{};
    QLabel *Label3;
    QLabel *Label4;
    QLabel *Label2;
    FormLine *Line1;
    QLabel *Label13;
    FormTextBox *Text1;
    QLabel *lblCorrect;
    QLabel *Label8;
    QLabel *Label7;
    FormTextBox *Text2;
    QLabel *Label15;
    QLabel *Label14;
    FormTextBox *txtDivAnswer;
    FormLine *Line3;
    FormLine *Line2;
    QLabel *txtDivByNum;
    QLabel *txtDivNum;
    FormTextBox *Text3;
    std::array<platform::BevelButton *, 7> TimesButtons{};
    // Menus.
    QAction *mnuMissed;
    QAction *mnuExit;
    QAction *mnuTimes;
    QAction *mnuHigh;
    QAction *mnuFileDivision;
    QAction *mnuRandomD;
    QAction *mnuViewTables;
    QAction *mnuViewDivision;
    QAction *mnuNewUser;
    QAction *mnuCurrentUser;
    QAction *mnuHelp;
};

} // namespace ui
