// SPDX-License-Identifier: GPL-3.0-or-later
// ErrorCodesTest: every error kind has its own number, the errno mapping, and the "Sorry..."
// text form.
#include <gtest/gtest.h>

#include <cerrno>
#include <set>

#include "shared/ErrorCodes.h"

namespace {

TEST(MakeError, EveryKindHasItsOwnNumberAndADescription) {
    std::set<int> Numbers;
    for (int K = 0; K <= static_cast<int>(ErrorKind::PrinterError); ++K) {
        const ErrorInfo Info = MakeError(static_cast<ErrorKind>(K));
        EXPECT_FALSE(Info.Description.empty()) << K;
        EXPECT_TRUE(Numbers.insert(Info.Number).second)
            << "number " << Info.Number << " used twice";
    }
}

TEST(ErrorKindFromErrno, MapsTheFileSystemFailures) {
    struct Case {
        int Errno;
        ErrorKind Kind;
    };
    const Case Cases[] = {
        {ENOENT, ErrorKind::FileNotFound},      {ENOTDIR, ErrorKind::PathNotFound},
        {EACCES, ErrorKind::PermissionDenied},  {EROFS, ErrorKind::PermissionDenied},
        {ENOSPC, ErrorKind::DiskFull},          {EDQUOT, ErrorKind::DiskFull},
        {ENAMETOOLONG, ErrorKind::BadFileName}, {EISDIR, ErrorKind::PathFileAccessError},
        {EIO, ErrorKind::DeviceIOError},        {EMFILE, ErrorKind::TooManyFiles},
    };
    for (const Case& C : Cases) EXPECT_EQ(ErrorKindFromErrno(C.Errno), C.Kind) << C.Errno;
}

TEST(FailureText, JoinsSentenceDescriptionAndNumber) {
    EXPECT_EQ(FailureText("Your file could not be opened due to the following error:",
                          MakeError(ErrorKind::FileNotFound)),
              "Your file could not be opened due to the following error:\r\nFile not found (53).");
    EXPECT_EQ(FailureText("X:", ErrorInfo{482, "Printer error"}), "X:\r\nPrinter error (482).");
}

} // namespace
