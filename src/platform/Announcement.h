// SPDX-License-Identifier: GPL-3.0-or-later
// Announcement: short spoken messages for a screen reader. Each window gets one hidden
// notification object; a message is given to it as its name and the object is shown again, and
// a screen reader speaks it at once, cutting off what it was saying before. Nothing is made and
// nothing is sent while no assistive client listens.
#pragma once

#include <QString>

class QWidget;

// Speaks Text for the window of Over (or, without one, the active window); a dialog's message
// is carried by the main window it belongs to. Safe to call at any rate: a message cuts off
// the one before, so speech never queues behind the game.
void Announce(const QString& Text, QWidget* Over = nullptr);

// Whether a message would be spoken (an assistive client listens, or a test records).
bool AnnouncementsHeard();

// The test hook: while a recorder is set, messages go to it instead of the screen reader (and
// count as heard). nullptr ends it.
using AnnouncementRecorder = void (*)(const QString& Text, QWidget* Window);
void SetAnnouncementRecorder(AnnouncementRecorder Recorder);
