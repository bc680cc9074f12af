// SPDX-License-Identifier: GPL-3.0-or-later
// DocumentAccessible: a page of text the player reads (a QTextBrowser, the help) as a screen
// reader meets a document: its role a document, not a label; its text offered line by line,
// word by word and character by character around a caret that the arrow keys move, so that
// the screen reader reads the line, word or letter the caret reaches, and a selection (the
// link Tab reached, a match Find found) as what is selected.
#pragma once

// Installs the factory that gives every text browser this interface; later calls do nothing.
// Browsers asked for before it keep the toolkit's own.
void InstallDocumentAccessibility();
