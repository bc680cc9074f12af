// SafeWrite: temporary file + fsync + rename for writes; classified failures for reads.
#include "platform/SafeWrite.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "shared/ProgramFolder.h"

namespace {

bool Fail(ErrorInfo* Error, ErrorInfo Info) {
    if (Error) *Error = std::move(Info);
    return false;
}

bool FailErrno(ErrorInfo* Error, int Errno) { return Fail(Error, ErrorFromErrno(Errno)); }

// The folder part of Path as something stat() understands ("." for a bare name).
std::string FolderForStat(const std::string& Path) {
    std::string Folder = FolderOf(Path);
    if (Folder.empty()) return ".";
    return Folder;
}

// A missing file inside an existing folder is "file not found"; a missing folder on the way
// is "path not found".
ErrorInfo MissingError(const std::string& Path) {
    struct stat Info {};
    const std::string Folder = FolderForStat(Path);
    if (stat(Folder.c_str(), &Info) == 0 && S_ISDIR(Info.st_mode))
        return MakeError(ErrorKind::FileNotFound);
    return MakeError(ErrorKind::PathNotFound);
}

bool WriteAll(int Fd, std::string_view Contents) {
    const char* Data = Contents.data();
    size_t Left = Contents.size();
    while (Left > 0) {
        const ssize_t Written = write(Fd, Data, Left);
        if (Written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        Data += Written;
        Left -= static_cast<size_t>(Written);
    }
    return true;
}

// A symbolic link is followed, so that the file it names is replaced and the link kept.
std::string ResolveTarget(const std::string& Path) {
    struct stat Info {};
    if (lstat(Path.c_str(), &Info) != 0 || !S_ISLNK(Info.st_mode)) return Path;
    char Resolved[PATH_MAX];
    if (realpath(Path.c_str(), Resolved) == nullptr) return Path;
    return Resolved;
}

} // namespace

bool SafeWriteFile(const std::string& Path, std::string_view Contents, ErrorInfo* Error) {
    if (Path.empty() || Path.back() == '/') return Fail(Error, MakeError(ErrorKind::BadFileName));
    const std::string Target = ResolveTarget(Path);

    struct stat Existing {};
    const bool TargetExists = stat(Target.c_str(), &Existing) == 0;
    if (TargetExists && S_ISDIR(Existing.st_mode))
        return Fail(Error, MakeError(ErrorKind::PathFileAccessError));

    // A new file gets the usual 0666 less the umask; a replaced one keeps its permissions.
    const mode_t Mode = TargetExists ? (Existing.st_mode & 07777) : 0666;
    std::string Temporary;
    int Fd = -1;
    for (int Attempt = 0; Attempt < 100 && Fd < 0; ++Attempt) {
        Temporary = Target + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(Attempt);
        Fd = open(Temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (Fd < 0 && errno != EEXIST) {
            const int Errno = errno;
            if (Errno == ENOENT || Errno == ENOTDIR)
                return Fail(Error, MakeError(ErrorKind::PathNotFound));
            return FailErrno(Error, Errno);
        }
    }
    if (Fd < 0) return Fail(Error, MakeError(ErrorKind::PathFileAccessError));

    auto Abandon = [&](int Errno) {
        close(Fd);
        unlink(Temporary.c_str());
        return FailErrno(Error, Errno);
    };
    // Keeping the permissions is a courtesy; a file system without them still gets the data.
    if (TargetExists) (void)fchmod(Fd, Mode);
    if (!WriteAll(Fd, Contents)) return Abandon(errno);
    if (fsync(Fd) != 0 && errno != EINVAL) return Abandon(errno);
    if (close(Fd) != 0) {
        const int Errno = errno;
        unlink(Temporary.c_str());
        return FailErrno(Error, Errno);
    }
    if (rename(Temporary.c_str(), Target.c_str()) != 0) {
        const int Errno = errno;
        unlink(Temporary.c_str());
        return FailErrno(Error, Errno);
    }
    // Make the rename itself durable; a folder that cannot be synced does not undo the write.
    const int FolderFd = open(FolderForStat(Target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (FolderFd >= 0) {
        fsync(FolderFd);
        close(FolderFd);
    }
    return true;
}

bool ReadWholeFile(const std::string& Path, std::string& Out, ErrorInfo* Error) {
    if (Path.empty()) return Fail(Error, MakeError(ErrorKind::BadFileName));
    const int Fd = open(Path.c_str(), O_RDONLY | O_CLOEXEC);
    if (Fd < 0) {
        const int Errno = errno;
        if (Errno == ENOENT) return Fail(Error, MissingError(Path));
        if (Errno == ENOTDIR) return Fail(Error, MakeError(ErrorKind::PathNotFound));
        return FailErrno(Error, Errno);
    }
    struct stat Info {};
    if (fstat(Fd, &Info) != 0 || S_ISDIR(Info.st_mode)) {
        close(Fd);
        return Fail(Error, MakeError(ErrorKind::PathFileAccessError));
    }
    std::string Contents;
    char Buffer[65536];
    for (;;) {
        const ssize_t Got = read(Fd, Buffer, sizeof Buffer);
        if (Got < 0) {
            if (errno == EINTR) continue;
            const int Errno = errno;
            close(Fd);
            return FailErrno(Error, Errno);
        }
        if (Got == 0) break;
        Contents.append(Buffer, static_cast<size_t>(Got));
    }
    close(Fd);
    Out = std::move(Contents);
    return true;
}
