// SPDX-License-Identifier: GPL-3.0-or-later
// ErrorCodes: numbers and descriptions of the failures the program reports to the user.
#include "shared/ErrorCodes.h"

#include <cerrno>
#include <string>

namespace {

struct ErrorRow {
    ErrorKind Kind;
    int Number;
    const char* Description;
};

constexpr ErrorRow ErrorTable[] = {
    {ErrorKind::InvalidArgument, 5,
     QT_TRANSLATE_NOOP("Calvetra", "Invalid procedure call or argument")},
    {ErrorKind::Overflow, 6, QT_TRANSLATE_NOOP("Calvetra", "Overflow")},
    {ErrorKind::OutOfMemory, 7, QT_TRANSLATE_NOOP("Calvetra", "Out of memory")},
    {ErrorKind::SubscriptOutOfRange, 9, QT_TRANSLATE_NOOP("Calvetra", "Subscript out of range")},
    {ErrorKind::BadFileName, 52, QT_TRANSLATE_NOOP("Calvetra", "Bad file name or number")},
    {ErrorKind::FileNotFound, 53, QT_TRANSLATE_NOOP("Calvetra", "File not found")},
    {ErrorKind::DeviceIOError, 57, QT_TRANSLATE_NOOP("Calvetra", "Device I/O error")},
    {ErrorKind::FileAlreadyExists, 58, QT_TRANSLATE_NOOP("Calvetra", "File already exists")},
    {ErrorKind::DiskFull, 61, QT_TRANSLATE_NOOP("Calvetra", "Disk full")},
    {ErrorKind::InputPastEndOfFile, 62, QT_TRANSLATE_NOOP("Calvetra", "Input past end of file")},
    {ErrorKind::TooManyFiles, 67, QT_TRANSLATE_NOOP("Calvetra", "Too many files")},
    {ErrorKind::PermissionDenied, 70, QT_TRANSLATE_NOOP("Calvetra", "Permission denied")},
    {ErrorKind::PathFileAccessError, 75, QT_TRANSLATE_NOOP("Calvetra", "Path/File access error")},
    {ErrorKind::PathNotFound, 76, QT_TRANSLATE_NOOP("Calvetra", "Path not found")},
    {ErrorKind::PrinterError, 482, QT_TRANSLATE_NOOP("Calvetra", "Printer error")},
};

} // namespace

ErrorInfo MakeError(ErrorKind Kind) {
    for (const ErrorRow& Row : ErrorTable)
        if (Row.Kind == Kind) return {Row.Number, Row.Description};
    // Every enumerator has a row; this keeps a forgotten one visible rather than silent.
    return {75, "Path/File access error"};
}

ErrorInfo FileInUseError() {
    ErrorInfo Info = MakeError(ErrorKind::PermissionDenied);
    Info.Description = FileInUseDescription;
    return Info;
}

ErrorInfo FileTooLargeError() {
    ErrorInfo Info = MakeError(ErrorKind::OutOfMemory);
    Info.Description = FileTooLargeDescription;
    return Info;
}

ErrorKind ErrorKindFromErrno(int Errno) {
    switch (Errno) {
    case ENOENT: return ErrorKind::FileNotFound;
    case ENOTDIR: return ErrorKind::PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY: return ErrorKind::PermissionDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return ErrorKind::DiskFull;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ: return ErrorKind::BadFileName;
    case EEXIST: return ErrorKind::FileAlreadyExists;
    case EMFILE:
    case ENFILE: return ErrorKind::TooManyFiles;
    case ENOMEM: return ErrorKind::OutOfMemory;
    case EIO: return ErrorKind::DeviceIOError;
    default: return ErrorKind::PathFileAccessError; // EISDIR, EBUSY, ELOOP, EXDEV, ...
    }
}

namespace {
std::string ComposedFailure(const std::string& TranslatedSentence, const ErrorInfo& Error) {
    return TranslatedSentence + "\r\n" + Translated(Error.Description.c_str()) + " (" +
           std::to_string(Error.Number) + ").";
}
} // namespace

std::string FailureText(const std::string& FirstSentence, const ErrorInfo& Error) {
    return ComposedFailure(Translated(FirstSentence.c_str()), Error);
}

std::string FileFailureText(std::string_view FirstSentence, const std::string& FileName,
                            const ErrorInfo& Error) {
    std::string Sentence = Translated(std::string(FirstSentence).c_str());
    const size_t At = Sentence.find("%1");
    if (At != std::string::npos) Sentence.replace(At, 2, FileName);
    return ComposedFailure(Sentence, Error);
}
