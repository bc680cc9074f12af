// SPDX-License-Identifier: GPL-3.0-or-later
// SafeWrite: whole-file reads and writes. A write goes to a temporary file in the target's
// folder and is renamed over the target, so a failure never leaves a half-written file. A read
// opens without blocking and takes regular files only, so a pipe or a device never hangs it.
// FileUpdateLock serialises read-change-write updates of one file between processes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "shared/ErrorCodes.h"

// Replaces the file at Path with Contents. On failure the earlier file (if any) is unchanged,
// no temporary file is left, and *Error (when given) describes the failure. A target that
// exists but is not a regular file (a folder, a pipe, a device) is refused (75).
// Symbolic links are followed and kept: the file at the end of the chain is replaced, or
// created when the last link dangles; a loop of links is refused (75). A link is followed only
// where the system itself would follow it when opening: in a folder that everyone may write to
// and whose sticky bit is set (such as /tmp), a link that belongs neither to the user nor to the
// folder's owner is refused (70), so that another user's link cannot steer the write. A file
// the user made read-only (no write permission for the user) is not replaced (70). A hard link is
// another name of the earlier file, which keeps the earlier contents: only Path gets the new file.
// Temporaries of killed writes in the folder written to are cleared first.
bool SafeWriteFile(const std::string& Path, std::string_view Contents, ErrorInfo* Error = nullptr);

// The most a read takes from a file of each kind. Every text file the program reads (settings,
// scores, games, chessboards) is a few kilobytes; a picture file is at most a few megabytes.
inline constexpr size_t TextFileReadLimit = size_t{1} << 20;
inline constexpr size_t PictureFileReadLimit = size_t{32} << 20;

// The name of the file that SafeWriteFile(Path, ...) would replace or create: Path itself, or
// the end of the symbolic links at Path. Fails as SafeWriteFile does for a loop (75) or a link
// it would not follow (70).
bool WriteTargetOf(const std::string& Path, std::string& Target, ErrorInfo* Error = nullptr);

// Reads the whole file at Path into Out. Fails with file not found (53) when the folder exists
// but the file does not, path not found (76) when the folder is missing, path/file access
// error (75) for anything that is not a regular file (a folder, a pipe, a device), permission
// denied (70) when it may not be read, and FileTooLargeError() (7) when it holds more than
// Limit bytes. The size the system reports is not trusted (files under /proc report 0 or a
// size they do not hold, a file may grow while it is read): no more than Limit bytes are kept
// and one buffer of 64 KiB beyond them read, and Out is left as it was on every failure.
// Never waits for a writer.
bool ReadWholeFile(const std::string& Path, std::string& Out, ErrorInfo* Error = nullptr,
                   size_t Limit = TextFileReadLimit);

// The temporary files of SafeWriteFile are named ".Calvetra-<process id>-<n>.tmp" in the
// target's folder: short, so that a target name of any length still leaves room for them.
// Removes those in Folder whose process is no longer running (left by a write that was killed).
void RemoveStaleTemporaries(const std::string& Folder);

// Deletes the regular file that Path names, through any symbolic links, which stay (a later
// write recreates the file where they point). Waits for an update of the file to finish.
// Fails with file not found (53) when there is no such file, 75 for a folder or a pipe.
bool RemoveFileThroughLinks(const std::string& Path, ErrorInfo* Error = nullptr);

// An exclusive advisory lock (flock) on a file, held from Lock until Release or destruction.
// Another process that locks the same file waits meanwhile (up to LockWaitMilliseconds, then
// FileInUseError(), 70), and says so through the lock-wait hook after
// LockWaitNoticeMilliseconds. Symbolic links are followed as SafeWriteFile follows them. A missing
// file is created empty so that it can be locked; if the update then fails, ReleaseAfterFailure
// removes it again when nothing was written into it. File systems without locks are written
// unlocked.
inline constexpr int LockWaitNoticeMilliseconds = 200;
using LockWaitHook = void (*)(bool Waiting);
// Called with true once a wait for a lock has lasted LockWaitNoticeMilliseconds, and with
// false when that wait ends; the windows show the busy cursor meanwhile. On the waiting thread.
void SetLockWaitHook(LockWaitHook Hook);
LockWaitHook CurrentLockWaitHook();

class FileUpdateLock {
public:
    static constexpr int LockWaitMilliseconds = 5000;

    FileUpdateLock() = default;
    ~FileUpdateLock() { Release(); }
    FileUpdateLock(const FileUpdateLock&) = delete;
    FileUpdateLock& operator=(const FileUpdateLock&) = delete;

    bool Lock(const std::string& Path, ErrorInfo* Error = nullptr);
    void Release();
    void ReleaseAfterFailure();

private:
    int Fd = -1;
    bool Created = false;
    std::string Target;
};

// The steps of SafeWriteFile, for tests that interrupt a write at each of them. The hook runs
// before each step; production never sets it.
enum class SafeWriteStep { CreateTemporary, WriteData, Sync, Close, Rename, SyncFolder, Done };
using SafeWriteStepHook = void (*)(SafeWriteStep Step);
void SetSafeWriteStepHook(SafeWriteStepHook Hook);
