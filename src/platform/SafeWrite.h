// SafeWrite: whole-file reads and writes. A write goes to a temporary file in the target's
// folder and is renamed over the target, so a failure never leaves a half-written file.
#pragma once

#include <string>
#include <string_view>

#include "shared/ErrorCodes.h"

// Replaces the file at Path with Contents. On failure the earlier file (if any) is unchanged,
// no temporary file is left, and *Error (when given) describes the failure.
bool SafeWriteFile(const std::string& Path, std::string_view Contents, ErrorInfo* Error = nullptr);

// Reads the whole file at Path into Out. Fails with file not found (53) when the folder exists
// but the file does not, path not found (76) when the folder is missing, path/file access
// error (75) for a directory, permission denied (70) when it may not be read.
bool ReadWholeFile(const std::string& Path, std::string& Out, ErrorInfo* Error = nullptr);
