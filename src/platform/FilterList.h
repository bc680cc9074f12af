// SPDX-License-Identifier: GPL-3.0-or-later
// FilterList: turns a file dialog filter list of the form "Desc|*.a;*.b|Desc2|*.*" into the
// form Qt's file dialogs take, "Desc (*.a *.b);;Desc2 (*)".
#pragma once

#include <string>

// "*.*" (any file, dot or not) becomes "*". A description that already ends in a pattern
// list in parentheses has it replaced by the patterns that really apply, so it is not shown
// twice. A description without a pattern part is dropped; an empty pattern part means "*".
std::string QtFilterFromList(const std::string& FilterList);
