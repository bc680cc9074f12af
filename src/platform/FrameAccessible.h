// SPDX-License-Identifier: GPL-3.0-or-later
// FrameAccessible: a frame (a group box) whose controls sit on a borderless inner panel reads as
// the group it looks like. The toolkit names the inner panel after its frame's caption, and a
// screen reader takes a container whose only child has its own name for mere layout and never
// speaks the caption; the inner panel is given no name of its own, so the caption is spoken
// with the options inside it.
#pragma once

// Installs the factory for the inner panels of frames; later calls do nothing. Panels asked for
// before it keep the toolkit's interface.
void InstallFrameAccessibility();
