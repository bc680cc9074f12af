// SPDX-License-Identifier: GPL-3.0-or-later
// SafeWrite: temporary file + fsync + rename for writes; non-blocking, classified reads; the
// advisory lock of read-change-write updates; clearing temporaries of killed writes.
#include "platform/SafeWrite.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "shared/ProgramFolder.h"

namespace {

constexpr std::string_view TemporaryPrefix = ".Calvetra-";
constexpr std::string_view TemporarySuffix = ".tmp";

SafeWriteStepHook StepHook = nullptr;

void Step(SafeWriteStep S) {
    if (StepHook) StepHook(S);
}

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

// The rule the system applies when it opens a name that is a symbolic link: in a folder that
// everyone may write to and whose sticky bit is set, only a link of the user's own or of the
// folder's owner is followed. Link is the link's lstat, Folder the name of the folder it is in.
bool MayFollowLink(const struct stat& Link, const std::string& Folder) {
    struct stat Holder {};
    if (stat(Folder.c_str(), &Holder) != 0) return true; // opening reports what is wrong
    const bool Shared = (Holder.st_mode & S_ISVTX) != 0 && (Holder.st_mode & S_IWOTH) != 0;
    return !Shared || Link.st_uid == geteuid() || Link.st_uid == Holder.st_uid;
}

// Follows the symbolic links at Path itself (the system follows those among its folders) to
// the name they lead to, which need not exist yet: a write through a dangling link creates the
// file the link names, as an editor does, and every link on the way is kept. Fails (75) for a
// loop or a chain longer than the system itself would follow, and (70) for a link the system
// would not follow either (MayFollowLink).
bool FollowLinks(const std::string& Path, std::string& Out, ErrorInfo* Error = nullptr) {
    constexpr int MaxLinks = 40;
    std::string Current = Path;
    for (int Links = 0; Links <= MaxLinks; ++Links) {
        struct stat Info {};
        if (lstat(Current.c_str(), &Info) != 0 || !S_ISLNK(Info.st_mode)) {
            Out = std::move(Current);
            return true;
        }
        if (!MayFollowLink(Info, FolderForStat(Current)))
            return Fail(Error, MakeError(ErrorKind::PermissionDenied));
        std::string Named(static_cast<size_t>(Info.st_size) + 1, '\0');
        ssize_t Got = 0;
        while ((Got = readlink(Current.c_str(), Named.data(), Named.size())) >= 0 &&
               static_cast<size_t>(Got) == Named.size())
            Named.resize(Named.size() * 2); // the link was changed to a longer one meanwhile
        if (Got <= 0) {
            // Replaced by something else meanwhile: opening it tells what it is now.
            Out = std::move(Current);
            return true;
        }
        Named.resize(static_cast<size_t>(Got));
        Current = Named.front() == '/' ? Named : FolderOf(Current) + Named;
    }
    return Fail(Error, MakeError(ErrorKind::PathFileAccessError));
}

// Whether the user may write the file Info describes: a file of the user's own needs the user's
// write permission (a file the user made read-only stays as it is even where the user may
// replace it, in a folder of the user's), another's file write permission for someone and the
// system's consent.
bool MayReplace(const std::string& Path, const struct stat& Info) {
    if (Info.st_uid == geteuid()) return (Info.st_mode & S_IWUSR) != 0;
    return (Info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 &&
           faccessat(AT_FDCWD, Path.c_str(), W_OK, AT_EACCESS) == 0;
}

// Tells the toolkit once a wait for another program's lock has gone on long enough to show,
// and again when it ends.
LockWaitHook WaitHook = nullptr;

class WaitNotice {
public:
    explicit WaitNotice(std::chrono::steady_clock::time_point Begun) : Start(Begun) {}
    ~WaitNotice() {
        if (Shown && WaitHook) WaitHook(false);
    }
    WaitNotice(const WaitNotice&) = delete;
    WaitNotice& operator=(const WaitNotice&) = delete;
    void Update(std::chrono::steady_clock::time_point Now) {
        if (Shown || Now - Start < std::chrono::milliseconds(LockWaitNoticeMilliseconds)) return;
        Shown = true;
        if (WaitHook) WaitHook(true);
    }

private:
    std::chrono::steady_clock::time_point Start;
    bool Shown = false;
};

std::string TemporaryName(int Attempt) {
    return std::string(TemporaryPrefix) + std::to_string(getpid()) + "-" + std::to_string(Attempt) +
           std::string(TemporarySuffix);
}

// The process id in a temporary file's name, or 0 when the name is not one of ours.
pid_t TemporaryOwner(std::string_view Name) {
    if (Name.substr(0, TemporaryPrefix.size()) != TemporaryPrefix) return 0;
    Name.remove_prefix(TemporaryPrefix.size());
    if (Name.size() < TemporarySuffix.size() ||
        Name.substr(Name.size() - TemporarySuffix.size()) != TemporarySuffix)
        return 0;
    Name.remove_suffix(TemporarySuffix.size());
    const size_t Dash = Name.find('-');
    if (Dash == 0 || Dash == std::string_view::npos || Dash > 9) return 0;
    const auto AllDigits = [](std::string_view Digits) {
        if (Digits.empty()) return false;
        for (const char C : Digits)
            if (C < '0' || C > '9') return false;
        return true;
    };
    if (!AllDigits(Name.substr(0, Dash)) || !AllDigits(Name.substr(Dash + 1))) return 0;
    long Pid = 0;
    for (const char C : Name.substr(0, Dash)) Pid = Pid * 10 + (C - '0');
    return static_cast<pid_t>(Pid);
}

bool ProcessGone(pid_t Pid) { return kill(Pid, 0) != 0 && errno == ESRCH; }

} // namespace

void SetSafeWriteStepHook(SafeWriteStepHook Hook) { StepHook = Hook; }

void SetLockWaitHook(LockWaitHook Hook) { WaitHook = Hook; }
LockWaitHook CurrentLockWaitHook() { return WaitHook; }

bool WriteTargetOf(const std::string& Path, std::string& Target, ErrorInfo* Error) {
    return FollowLinks(Path, Target, Error);
}

bool SafeWriteFile(const std::string& Path, std::string_view Contents, ErrorInfo* Error) {
    if (Path.empty() || Path.back() == '/') return Fail(Error, MakeError(ErrorKind::BadFileName));
    std::string Target;
    if (!FollowLinks(Path, Target, Error)) return false;

    struct stat Existing {};
    const bool TargetExists = stat(Target.c_str(), &Existing) == 0;
    if (TargetExists && !S_ISREG(Existing.st_mode))
        return Fail(Error, MakeError(ErrorKind::PathFileAccessError));
    if (TargetExists && !MayReplace(Target, Existing))
        return Fail(Error, MakeError(ErrorKind::PermissionDenied));

    // A new file gets the usual 0666 less the umask; a replaced one keeps its permissions.
    const mode_t Mode = TargetExists ? (Existing.st_mode & 07777) : 0666;
    const std::string Folder = FolderOf(Target);
    RemoveStaleTemporaries(Folder);
    std::string Temporary;
    int Fd = -1;
    Step(SafeWriteStep::CreateTemporary);
    for (int Attempt = 0; Attempt < 100 && Fd < 0; ++Attempt) {
        Temporary = Folder + TemporaryName(Attempt);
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
    Step(SafeWriteStep::WriteData);
    if (!WriteAll(Fd, Contents)) return Abandon(errno);
    Step(SafeWriteStep::Sync);
    if (fsync(Fd) != 0 && errno != EINVAL) return Abandon(errno);
    Step(SafeWriteStep::Close);
    if (close(Fd) != 0) {
        const int Errno = errno;
        unlink(Temporary.c_str());
        return FailErrno(Error, Errno);
    }
    Step(SafeWriteStep::Rename);
    if (rename(Temporary.c_str(), Target.c_str()) != 0) {
        const int Errno = errno;
        unlink(Temporary.c_str());
        return FailErrno(Error, Errno);
    }
    // Make the rename itself durable; a folder that cannot be synced does not undo the write.
    Step(SafeWriteStep::SyncFolder);
    const int FolderFd = open(FolderForStat(Target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (FolderFd >= 0) {
        fsync(FolderFd);
        close(FolderFd);
    }
    Step(SafeWriteStep::Done);
    return true;
}

bool ReadWholeFile(const std::string& Path, std::string& Out, ErrorInfo* Error, size_t Limit) {
    if (Path.empty()) return Fail(Error, MakeError(ErrorKind::BadFileName));
    // Without O_NONBLOCK, opening a pipe waits for a writer that may never come.
    const int Fd = open(Path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (Fd < 0) {
        const int Errno = errno;
        if (Errno == ENOENT) return Fail(Error, MissingError(Path));
        if (Errno == ENOTDIR) return Fail(Error, MakeError(ErrorKind::PathNotFound));
        return FailErrno(Error, Errno);
    }
    struct stat Info {};
    if (fstat(Fd, &Info) != 0 || !S_ISREG(Info.st_mode)) {
        close(Fd);
        return Fail(Error, MakeError(ErrorKind::PathFileAccessError));
    }
    // The reported size is a hint for the first allocation only, never more than the limit.
    if (Info.st_size > 0 && static_cast<unsigned long long>(Info.st_size) > Limit) {
        close(Fd);
        return Fail(Error, FileTooLargeError());
    }
    std::string Contents;
    Contents.reserve(Info.st_size > 0 ? static_cast<size_t>(Info.st_size) : 0);
    char Buffer[65536];
    for (;;) {
        // Whole buffers: some files under /proc refuse reads of sizes that are not a multiple
        // of their record.
        const ssize_t Got = read(Fd, Buffer, sizeof Buffer);
        if (Got < 0) {
            if (errno == EINTR) continue;
            const int Errno = errno;
            close(Fd);
            return FailErrno(Error, Errno);
        }
        if (Got == 0) break;
        if (static_cast<size_t>(Got) > Limit - Contents.size()) {
            close(Fd);
            return Fail(Error, FileTooLargeError());
        }
        Contents.append(Buffer, static_cast<size_t>(Got));
    }
    close(Fd);
    Out = std::move(Contents);
    return true;
}

void RemoveStaleTemporaries(const std::string& Folder) {
    const std::string Where = Folder.empty() ? "." : Folder;
    DIR* Dir = opendir(Where.c_str());
    if (!Dir) return;
    const int DirFd = dirfd(Dir);
    while (const dirent* Entry = readdir(Dir)) {
        const pid_t Owner = TemporaryOwner(Entry->d_name);
        if (Owner <= 0 || !ProcessGone(Owner)) continue;
        struct stat Info {};
        if (fstatat(DirFd, Entry->d_name, &Info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(Info.st_mode))
            unlinkat(DirFd, Entry->d_name, 0);
    }
    closedir(Dir);
}

bool FileUpdateLock::Lock(const std::string& Path, ErrorInfo* Error) {
    Release();
    if (Path.empty() || Path.back() == '/') return Fail(Error, MakeError(ErrorKind::BadFileName));
    using Clock = std::chrono::steady_clock;
    constexpr auto Poll = std::chrono::milliseconds(5);
    const auto Start = Clock::now();
    const auto Deadline = Start + std::chrono::milliseconds(LockWaitMilliseconds);
    WaitNotice Notice(Start);
    // Every way round this loop passes the deadline: a file that keeps changing under the lock
    // ends the wait as surely as a holder that never lets go.
    for (bool First = true;; First = false) {
        if (!First) {
            const auto Now = Clock::now();
            if (Now >= Deadline) return Fail(Error, FileInUseError());
            Notice.Update(Now);
        }
        std::string Resolved;
        // A loop of links or a refused link cannot be locked either; the write reports it.
        if (!FollowLinks(Path, Resolved)) return true;
        bool Made = false;
        int Handle = open(Resolved.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (Handle < 0 && errno == ENOENT) {
            Handle = open(Resolved.c_str(),
                          O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
            if (Handle < 0 && errno == EEXIST) { // another writer made it just now
                std::this_thread::sleep_for(Poll);
                continue;
            }
            Made = Handle >= 0;
        }
        // A file that cannot be opened cannot be locked either; the write reports the cause.
        if (Handle < 0) return true;
        struct stat Held {};
        if (fstat(Handle, &Held) != 0 || !S_ISREG(Held.st_mode)) {
            close(Handle);
            return Fail(Error, MakeError(ErrorKind::PathFileAccessError));
        }
        bool Locked = true;
        while (flock(Handle, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EINTR) continue;
            if (errno != EWOULDBLOCK) {
                Locked = false; // no locks on this file system
                break;
            }
            const auto Now = Clock::now();
            if (Now >= Deadline) {
                close(Handle);
                return Fail(Error, FileInUseError());
            }
            Notice.Update(Now);
            std::this_thread::sleep_for(Poll);
        }
        // The lock holder may have replaced the file meanwhile: the lock must be on the file
        // that is at the path now.
        struct stat Now {};
        if (Locked && (stat(Resolved.c_str(), &Now) != 0 || Now.st_ino != Held.st_ino ||
                       Now.st_dev != Held.st_dev)) {
            close(Handle);
            continue;
        }
        Fd = Handle;
        Created = Made;
        Target = Resolved;
        return true;
    }
}

void FileUpdateLock::Release() {
    if (Fd >= 0) close(Fd); // closing the last descriptor releases the lock
    Fd = -1;
    Created = false;
}

void FileUpdateLock::ReleaseAfterFailure() {
    if (Fd >= 0 && Created) {
        struct stat Held {
        }, Now{};
        if (fstat(Fd, &Held) == 0 && Held.st_size == 0 && stat(Target.c_str(), &Now) == 0 &&
            Now.st_ino == Held.st_ino && Now.st_dev == Held.st_dev)
            unlink(Target.c_str());
    }
    Release();
}

bool RemoveFileThroughLinks(const std::string& Path, ErrorInfo* Error) {
    std::string Target;
    if (!FollowLinks(Path, Target, Error)) return false;
    struct stat Info {};
    // Checked before the lock, which would make a missing file in order to hold it.
    if (lstat(Target.c_str(), &Info) != 0) return Fail(Error, MissingError(Target));
    if (!S_ISREG(Info.st_mode)) return Fail(Error, MakeError(ErrorKind::PathFileAccessError));
    FileUpdateLock Lock;
    if (!Lock.Lock(Target, Error)) return false;
    if (unlink(Target.c_str()) != 0) return FailErrno(Error, errno);
    return true;
}
