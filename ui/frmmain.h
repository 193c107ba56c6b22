#pragma once

#include <array>
#include <cstdint>

#include <QMainWindow>
#include <QString>

#include "core/questionengine.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QRadioButton;

namespace platform {
class BevelButton;
class Panel3D;
} // namespace platform

namespace ui {

class FormFrame;
class FormLabel;
class FormLine;
class FormListBox;
class FormShape;
class FormTextBox;

// The main window: the practice panels for times and division, the table list,
// the statistics, the difficulty levels and the menus that open the dialogs. It
// owns the question engine and is the engine's question display.
//
// How a question moves through it: Practice, Times Tables (mnuTimes_Click) shows
// PnlTimes and enables the table list; a pick in List1 (List1_Click) enables the
// buttons, has the engine select the table, and presses Next Question through
// TimesButtons_Click(NextTimes). The engine writes the operands through the
// QuestionDisplay mapping (frmmain_display.cpp) and the focus goes to Text1.
// Enter in Text1 (Text1_KeyPress) presses Check Answer, CheckTimes: the engine
// shows the verdict and the counts and, for a wrong answer, appends the line to
// the pupil's file; the engine then waits for a key, and the focus parks in the
// invisible sink Text2, whose next key (Text2_KeyPress) asks the next question.
// Division runs the same way through txtDivAnswer, Text3 and the buttons 4 to 6.
//
// The units: frmmain_layout.cpp builds the controls, frmmain.cpp holds the
// handlers, frmmain_display.cpp maps the engine's texts onto the controls. The
// Learn menu (learnmenu.cpp) is added by the layout; while the pupil practises
// the missed questions, the engine takes its questions from that menu's mode
// (core::MissedPractice), and Next Question shows each on the panel of its kind.
// Other units reach the window only through the named calls and the signal below.
class frmMain : public QMainWindow, private core::QuestionDisplay {
    Q_OBJECT

public:
    // Indices of the TimesButtons control array; 0-2 sit on the times panel, 4-6 on
    // the division panel, Quit on the window.
    enum TimesButton : int {
        CheckTimes = 0,
        NextTimes = 1,
        ClearTimes = 2,
        QuitButton = 3,
        CheckDivision = 4,
        NextDivision = 5,
        ClearDivision = 6,
    };

    explicit frmMain(QWidget *parent = nullptr);
    ~frmMain() override;

    core::QuestionEngine &engine() { return engine_; }
    platform::BevelButton *timesButton(int index) const { return TimesButtons.at(index); }

    // The reset for a new pupil, run inside each sign-in.
    void ResetForNewPupil();
    // The pupil's text size: the window scaled as a whole, 1 as it was designed.
    void SetTextScale(double factor);
    double TextScale() const { return textScale_; }
    // A read-only start: no pupil can practise, so the Practice menu and the
    // pupil's own missed questions are off; viewing the folder stays.
    void ShowReadOnly();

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

    // What other units (the Learn menu's practice modes) ask of the window. A mode
    // is a fact source of the engine; the window asks its facts like any other.
    //
    // Enables the practice buttons, as a table pick does.
    void MakePracticeReady();
    // Asks the engine's next question and shows it on its panel, as Next Question does.
    void AskNextQuestion();

signals:
    // Another pupil was signed in: sent by the sign-in's reset of this window,
    // after the name is taken and before the pupil's file is made.
    void pupilChanged();

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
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
    void setTexts();
    void nameForAssistiveTools();
    void announceQuestion();
    void announceVerdict(bool right);
    void updateModeSign();
    QString questionSentence() const;
    void createButton(int index, QWidget *parent, int left, int top);
    void enableDisabledButtons();
    void showPanel(core::PracticeSet set);
    void restoreBeforeMode();
    bool panelShown(core::PracticeSet set) const;
    core::PracticeSet currentSet() const;
    void logQuestion() const;

    core::QuestionEngine engine_;
    std::array<bool, 7> enabledBeforeMode_ {}; // the practice buttons before a mode began
    bool listEnabledBeforeMode_ = false;
    bool modeReady_ = false; // MakePracticeReady ran for a mode not yet over
    // While the next question is being asked, the answer box keeps the last answer
    // until it has the focus (see AskNextQuestion); Text reads it as cleared.
    bool holdAnswerBoxClear_ = false;
    // The sign of a practice mode in the status bar, made when first needed, and
    // whether the mode's first question has said it.
    QLabel *lblModeSign = nullptr;
    bool modeSignSaid_ = false;
    std::array<bool, 2> answerBoxClearHeld_ {}; // times, division
    QWidget *form_ = nullptr;                   // the client area

    // Statistics strip.
    FormFrame *Frame2; // the strip's frame, no caption
    QLabel *Label5;    // "Right:"
    QLabel *Label10;   // right count
    FormLabel *Label9; // "Wrong:", click to view the missed questions
    QLabel *Label11;   // wrong count
    QLabel *Label12;   // "Percent:"
    QLabel *Label1;    // percent right
    // Difficulty levels.
    FormFrame *FraDiff;                       // "Select Difficulty Level"
    std::array<QRadioButton *, 4> OptDiff {}; // Easy, Medium, Hard, Master
    // Table list.
    platform::Panel3D *SSPanel1; // the list's frame
    FormListBox *List1;          // the tables 1 to 20
    // Practice panels and what sits on them; (0) on the times panel, (1) on the division panel.
    platform::Panel3D *PnlTimes;                            // times practice
    platform::Panel3D *PnlDivision;                         // division practice
    std::array<QLabel *, 2> Image1 {};                      // decorative picture
    std::array<QLabel *, 2> Label16 {};                     // "Select Number Table To Use >>>>"
    std::array<FormShape *, 2> Shape1 {};                   // oval behind "Enter Answer"
    std::array<QLabel *, 2> Label6 {};                      // "Enter Answer"
    QLabel *Label3;                                         // times: first factor
    QLabel *Label4;                                         // times: "X"
    QLabel *Label2;                                         // times: second factor
    FormLine *Line1;                                        // times: the bar under the factors
    QLabel *Label13;                                        // times: ">>" pointing at the answer box
    FormTextBox *Text1;                                     // times: answer box
    QLabel *lblCorrect;                                     // times: expected answer, after a test
    QLabel *Label8;                                         // times: verdict
    QLabel *Label7;                                         // times: "Correct Answer" under lblCorrect
    FormTextBox *Text2;                                     // times: invisible key sink, the next key asks again
    QLabel *Label15;                                        // division: verdict
    QLabel *Label14;                                        // division: expected answer, after a test
    FormTextBox *txtDivAnswer;                              // division: answer box
    FormLine *Line3;                                        // division: the bar over the dividend
    FormLine *Line2;                                        // division: the bracket left of the dividend
    QLabel *txtDivByNum;                                    // division: divisor
    QLabel *txtDivNum;                                      // division: dividend
    FormTextBox *Text3;                                     // division: invisible key sink
    std::array<platform::BevelButton *, 7> TimesButtons {}; // see TimesButton
    double textScale_ = 1.0;
    std::array<double, 7> buttonFontPoints_ {}; // the bevel buttons' caption sizes as designed
    std::array<QRect, 7> buttonPlaces_ {};      // and their places, in pixels
    // Menus.
    QMenu *mnuFile = nullptr;
    QMenu *mnuFilePractice = nullptr;
    QMenu *mnuView = nullptr;
    QMenu *mnuUsers = nullptr;
    QAction *mnuMissed;       // File, View Missed Questions
    QAction *mnuExit;         // File, Exit Program
    QAction *mnuTimes;        // Practice, Times Tables
    QAction *mnuHigh;         // Practice, Pick Random Times
    QAction *mnuFileDivision; // Practice, Division Tables
    QAction *mnuRandomD;      // Practice, Pick Random Division
    QAction *mnuViewTables;   // View, Times Tables
    QAction *mnuViewDivision; // View, Division Tables
    QAction *mnuNewUser;      // Users, Login as new user
    QAction *mnuCurrentUser;  // Users, List Current Users
    QAction *mnuHelp;         // Help
};

} // namespace ui
