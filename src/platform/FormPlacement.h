// SPDX-License-Identifier: GPL-3.0-or-later
// FormPlacement: window geometry in twips for the Qt windows, and the two placement rules
// every secondary window uses: centred over the main window, or docked beside it.
#pragma once

#include <cstdint>

#include "platform/Platform.h"
#include "shared/WindowPlacement.h"

class QWidget;

// The window's outer rectangle (frame and title bar included) in twips.
WindowRect FormRectTwips(const QWidget* Form, Platform& P);
// The inside (client area) size in twips.
int InnerWidthTwips(const QWidget* Form, Platform& P);
int InnerHeightTwips(const QWidget* Form, Platform& P);
// Moves the window so that its outer top-left corner is at Left, Top (twips).
void MoveFormTwips(QWidget* Form, int Left, int Top, Platform& P);
// Form state as the game counts it: 0 normal, 1 minimised, 2 maximised.
int FormState(const QWidget* Form);

// A dialog window with a title and a close box only (no minimise or maximise box).
void SetDialogFrame(QWidget* Form);

// Centres Form over Main, frames included (a form not shown yet is taken to be framed as Main
// is), and keeps it on the screen.
void CenterFormOverGame(QWidget* Form, const QWidget* Main, Platform& P);

// The last step of building a dialog: sized to what its layout needs, then centred over Main
// when there is one.
void SizeAndCenterOverGame(QWidget* Form, const QWidget* Main, Platform& P);

// Docks Tool beside Main (moving Main when there is no room) and says what was saved so
// that RestoreDockedMain can put Main back when Tool has closed. Where window positions are
// unknown, Tool only becomes Main's transient window and the compositor places it.
struct DockSaved {
    bool LeftSaved = false;
    int Left = -1;
    bool TopSaved = false;
    int Top = -1;
};
DockSaved DockFormBeside(QWidget* Tool, QWidget* Main, Platform& P);
void RestoreDockedMain(QWidget* Main, const DockSaved& Saved, Platform& P);
