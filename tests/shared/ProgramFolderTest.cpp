// SPDX-License-Identifier: GPL-3.0-or-later
// ProgramFolderTest: a file's folder and joining a name to a folder.
#include <gtest/gtest.h>

#include "shared/ProgramFolder.h"

namespace {

TEST(FolderOf, KeepsEverythingUpToTheLastSeparator) {
    struct Case {
        const char* Path;
        const char* Folder;
    };
    const Case Cases[] = {
        {"/home/ann/games/tour.knight", "/home/ann/games/"},
        {"/tour.knight", "/"},
        {"tour.knight", ""},
        {"", ""},
        {"/home/ann/games/", "/home/ann/games/"},
        {"rel/dir/x", "rel/dir/"},
    };
    for (const Case& C : Cases) EXPECT_EQ(FolderOf(C.Path), C.Folder) << C.Path;
}

TEST(JoinPath, PutsOneSeparatorBetweenFolderAndName) {
    struct Case {
        const char* Folder;
        const char* Name;
        const char* Joined;
    };
    const Case Cases[] = {
        {"/opt/calvetra", "Calvetra.ini", "/opt/calvetra/Calvetra.ini"},
        {"/opt/calvetra/", "Wood Light.gif", "/opt/calvetra/Wood Light.gif"},
        {"", "Scores.gif", "Scores.gif"},
        {"/opt/calvetra", "/home/ann/pics/a.gif", "/home/ann/pics/a.gif"},
        {"/", "x", "/x"},
    };
    for (const Case& C : Cases) EXPECT_EQ(JoinPath(C.Folder, C.Name), C.Joined);
}

} // namespace
