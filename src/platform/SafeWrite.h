// SafeWrite: whole-file reads and writes. A write goes to a temporary file in the target's
// folder and is renamed over the target, so a failure never leaves a half-written file. A read
// opens without blocking and takes regular files only, so a pipe or a device never hangs it.
// FileUpdateLock serialises read-change-write updates of one file between processes.
#pragma once

#include <string>
#include <string_view>

#include "shared/ErrorCodes.h"

// Replaces the file at Path with Contents. On failure the earlier file (if any) is unchanged,
// no temporary file is left, and *Error (when given) describes the failure. A target that
// exists but is not a regular file (a folder, a pipe, a device) is refused (75).
bool SafeWriteFile(const std::string& Path, std::string_view Contents, ErrorInfo* Error = nullptr);

// Reads the whole file at Path into Out. Fails with file not found (53) when the folder exists
// but the file does not, path not found (76) when the folder is missing, path/file access
// error (75) for anything that is not a regular file (a folder, a pipe, a device), permission
// denied (70) when it may not be read. Never waits for a writer.
bool ReadWholeFile(const std::string& Path, std::string& Out, ErrorInfo* Error = nullptr);

// The temporary files of SafeWriteFile are named ".Calvetra-<process id>-<n>.tmp" in the
// target's folder: short, so that a target name of any length still leaves room for them.
// Removes those in Folder whose process is no longer running (left by a write that was killed).
void RemoveStaleTemporaries(const std::string& Folder);

// An exclusive advisory lock (flock) on a file, held from Lock until Release or destruction.
// Another process that locks the same file waits meanwhile (up to LockWaitMilliseconds, then
// permission denied, 70). A missing file is created empty so that it can be locked; if the
// update then fails, ReleaseAfterFailure removes it again when nothing was written into it.
// File systems without locks are written unlocked.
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
