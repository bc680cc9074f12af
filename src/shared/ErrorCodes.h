// SPDX-License-Identifier: GPL-3.0-or-later
// ErrorCodes: the one table of error numbers and descriptions behind every "Sorry..." message.
#pragma once

#include <string>
#include <string_view>

#include "shared/Translation.h"

// Title of every message box that reports a failed file, print or similar command.
inline constexpr const char* SorryTitle = QT_TRANSLATE_NOOP("Calvetra", "Sorry...");

enum class ErrorKind {
    InvalidArgument,     // 5
    Overflow,            // 6
    OutOfMemory,         // 7
    SubscriptOutOfRange, // 9
    BadFileName,         // 52
    FileNotFound,        // 53
    DeviceIOError,       // 57
    FileAlreadyExists,   // 58
    DiskFull,            // 61
    InputPastEndOfFile,  // 62
    TooManyFiles,        // 67
    PermissionDenied,    // 70
    PathFileAccessError, // 75
    PathNotFound,        // 76
    PrinterError,        // 482
};

struct ErrorInfo {
    int Number = 0;
    std::string Description;
};

ErrorInfo MakeError(ErrorKind Kind);

// A file that another program holds locked for longer than a write waits: refused as
// permission denied is, with the cause named.
inline constexpr std::string_view FileInUseDescription =
    QT_TRANSLATE_NOOP("Calvetra", "The file is in use by another program.");
ErrorInfo FileInUseError();

// A file larger than any file of its kind can be (a settings file of a gigabyte, a picture
// bigger than a screen can show): refused before it fills the memory, as out of memory is.
inline constexpr std::string_view FileTooLargeDescription =
    QT_TRANSLATE_NOOP("Calvetra", "The file is too large.");
ErrorInfo FileTooLargeError();

// The kind of failure an errno value stands for; anything unlisted is a path/file access error.
ErrorKind ErrorKindFromErrno(int Errno);
inline ErrorInfo ErrorFromErrno(int Errno) { return MakeError(ErrorKindFromErrno(Errno)); }

// FirstSentence, CR LF, the description, " (", the number, ")", each text in the player's
// language.
std::string FailureText(const std::string& FirstSentence, const ErrorInfo& Error);
// The same for a sentence that names a file: its "%1" becomes FileName.
std::string FileFailureText(std::string_view FirstSentence, const std::string& FileName,
                            const ErrorInfo& Error);
