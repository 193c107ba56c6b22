#pragma once

namespace ui {

class frmMain;

// Fills the start-up hooks with the windows: the login dialog asks for a name,
// the main window resets itself for each new pupil (created hidden at the first
// sign-in) and is shown once the pupil is signed in.
void InstallWindowHooks();

// The loaded main window, or null before the first sign-in and after it closed.
frmMain *MainForm();

} // namespace ui
