#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace ui {

// A text that does not fit the control that shows it: wider or taller than the
// room the control gives it, so that part of it would be cut.
struct TextMisfit {
    QWidget *widget = nullptr;
    QString text;
    QString why;
};

// Every text of a window's shown controls (labels, buttons, group titles, table
// headers) that does not fit its control as laid out now.
QList<TextMisfit> FindTextMisfits(QWidget *window);

// Names of the pairs of shown controls with text whose places overlap, as
// "first/second" object names; a window's designed overlaps are found in
// English and compared with those of a translation.
QStringList OverlappingTexts(QWidget *window);

// Access keys of a window given twice: among its shown, enabled buttons, the
// labels that lead to a control, its tabs, its menu bar's titles and bevel
// buttons, and among the items of each menu. As "scope Alt+K: first / second".
QStringList AccessKeyClashes(QWidget *window);

// Makes a translated window hold its texts: a label too narrow for its text
// wraps it and grows downward as far as the text needs; a radio button or check
// box too narrow grows to the right where nothing else stands. Windows laid out
// by Qt's layouts fit by themselves and are left as they are. Does nothing while
// the program runs in English: the windows stay exactly as designed.
void FitTexts(QWidget *window);

// A window written right to left (Arabic) with the controls it places by hand
// mirrored: each moved to the same distance from its parent's right edge as it
// had from the left. Layouts mirror by themselves.
void MirrorForRightToLeft(QWidget *window);

// MirrorForRightToLeft and FitTexts on every window as it first shows, from now on.
void FitTextsOfEveryWindow();

} // namespace ui
