#pragma once

#include <QObject>

#include "core/pupilsettings.h"

class QWidget;

namespace ui {

class frmMain;

// The scale of a text size: normal 1, larger 1.25, largest 1.5.
double TextScaleOf(core::TextSize size);

// Puts the signed-in pupil's text size and contrast on the main window, and on
// every dialog as it first shows while that pupil is signed in. With both
// settings as they come the windows are not touched at all.
class PupilView : public QObject {
    Q_OBJECT

public:
    explicit PupilView(frmMain *window);

    void Apply(const core::PupilSettings &settings);
    // The current settings on one window (a dialog about to show).
    void ApplyTo(QWidget *window) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    frmMain *window_;
    double scale_ = 1.0;
    bool highContrast_ = false;
};

} // namespace ui
