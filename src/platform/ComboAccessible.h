// SPDX-License-Identifier: GPL-3.0-or-later
// ComboAccessible: a drop-down list that is not editable (a QComboBox) as a screen reader can
// read it. The toolkit tells its choice only as the box's name, which a screen reader passes
// over for the label beside it, and offers no selection in its list: the box is heard as
// "Goal: combo box", without its choice. Here the choice is also the box's text, which a
// screen reader reads as what the box shows ("Goal: combo box, Any tour"), and a choice
// changed by the arrow keys is said.
#pragma once

// Installs the factory for such boxes; later calls do nothing. Boxes asked for before it keep
// the toolkit's interface.
void InstallComboAccessibility();
