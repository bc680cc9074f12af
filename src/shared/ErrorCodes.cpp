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
    {ErrorKind::InvalidArgument, 5, "Invalid procedure call or argument"},
    {ErrorKind::Overflow, 6, "Overflow"},
    {ErrorKind::OutOfMemory, 7, "Out of memory"},
    {ErrorKind::SubscriptOutOfRange, 9, "Subscript out of range"},
    {ErrorKind::BadFileName, 52, "Bad file name or number"},
    {ErrorKind::FileNotFound, 53, "File not found"},
    {ErrorKind::DeviceIOError, 57, "Device I/O error"},
    {ErrorKind::FileAlreadyExists, 58, "File already exists"},
    {ErrorKind::DiskFull, 61, "Disk full"},
    {ErrorKind::InputPastEndOfFile, 62, "Input past end of file"},
    {ErrorKind::TooManyFiles, 67, "Too many files"},
    {ErrorKind::PermissionDenied, 70, "Permission denied"},
    {ErrorKind::PathFileAccessError, 75, "Path/File access error"},
    {ErrorKind::PathNotFound, 76, "Path not found"},
    {ErrorKind::PrinterError, 482, "Printer error"},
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

std::string FailureText(const std::string& FirstSentence, const ErrorInfo& Error) {
    return FirstSentence + "\r\n" + Error.Description + " (" + std::to_string(Error.Number) + ").";
}

std::string FileFailureText(std::string_view FirstSentence, const std::string& FileName,
                            const ErrorInfo& Error) {
    std::string Sentence(FirstSentence);
    const size_t At = Sentence.find("%1");
    if (At != std::string::npos) Sentence.replace(At, 2, FileName);
    return FailureText(Sentence, Error);
}
