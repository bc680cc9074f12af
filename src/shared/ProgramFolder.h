// SPDX-License-Identifier: GPL-3.0-or-later
// ProgramFolder: the path rules for folders: a file's folder and a name joined to a folder.
#pragma once

#include <string>

// The path up to and including its last '/'; "" when it has none.
std::string FolderOf(const std::string& Path);

// A folder as the folder settings keep it, ending in '/' like every folder FolderOf gives;
// "" stays "".
std::string AsStoredFolder(std::string Folder);

// Name inside Folder: one '/' between them. An absolute Name (starting with '/') or an empty
// Folder gives Name unchanged, so a picture stored with its full path stays where it is.
std::string JoinPath(const std::string& Folder, const std::string& Name);
