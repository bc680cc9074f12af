// SPDX-License-Identifier: GPL-3.0-or-later
// ProgramFolder: folder and name arithmetic on '/'-separated paths.
#include "shared/ProgramFolder.h"

std::string FolderOf(const std::string& Path) {
    const size_t Last = Path.rfind('/');
    if (Last == std::string::npos) return {};
    return Path.substr(0, Last + 1);
}

std::string AsStoredFolder(std::string Folder) {
    if (!Folder.empty() && Folder.back() != '/') Folder += '/';
    return Folder;
}

std::string JoinPath(const std::string& Folder, const std::string& Name) {
    if (Folder.empty() || (!Name.empty() && Name.front() == '/')) return Name;
    if (Folder.back() == '/') return Folder + Name;
    return Folder + "/" + Name;
}
