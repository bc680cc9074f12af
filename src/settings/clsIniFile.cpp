// SPDX-License-Identifier: GPL-3.0-or-later
// clsIniFile: keys read and written over the private-profile functions and their text form.
#include "settings/clsIniFile.h"

#include <exception>
#include <filesystem>
#include <system_error>

#include "platform/PrivateProfile.h"
#include "platform/SafeWrite.h"
#include "shared/FileLocations.h"

namespace {

void Describe(std::string* strRvErrorDescription, const std::string& Description) {
    if (strRvErrorDescription) *strRvErrorDescription = Description;
}

// "A file at that exact path": a regular file; a folder, a pipe or a device counts as missing.
bool NormalFileExists(const std::string& Path) {
    std::error_code Ignored;
    return std::filesystem::is_regular_file(Path, Ignored);
}

ErrorInfo ErrorOf(const std::exception& Error) {
    ErrorInfo Info = MakeError(ErrorKind::OutOfMemory);
    if (!dynamic_cast<const std::bad_alloc*>(&Error)) Info.Description = Error.what();
    return Info;
}

} // namespace

IniFileContents clsIniFile::ReadIniFile(const std::string& strVvIniFilePathName) {
    IniFileContents Contents;
    Contents.Path = strVvIniFilePathName;
    try {
        Contents.Exists = NormalFileExists(strVvIniFilePathName);
        std::string Raw;
        // A file that cannot be read has no keys (its reads fail as missing values).
        if (Contents.Exists && ReadWholeFile(strVvIniFilePathName, Raw))
            Contents.Text = IniText(Raw);
    } catch (const std::exception&) {
        Contents.Text = IniText();
    }
    return Contents;
}

bool clsIniFile::ReadIniFileValue(const IniFileContents& Contents,
                                  std::string_view strVvSectionName, std::string_view strVvKeyName,
                                  std::string& strRvValue, std::string* strRvErrorDescription) {
    bool Result = false;
    try {
        if (!Contents.Exists) {
            if (strRvErrorDescription)
                Describe(strRvErrorDescription, "Ini File '" + Contents.Path + "' Is Missing");
            return Result;
        }
        // With the empty text as the default, a missing key or an empty value leaves "".
        const int Copied =
            Contents.Text.Get(strVvSectionName, strVvKeyName, "", strRvValue, ReadBufferSize);
        if (Copied == 0) {
            // The description is built only for a caller that asked for one: reads of many
            // keys are mostly of missing ones.
            if (strRvErrorDescription)
                Describe(strRvErrorDescription, "Ini File '" + Contents.Path + "' Section '" +
                                                    std::string(strVvSectionName) + "' Key '" +
                                                    std::string(strVvKeyName) +
                                                    "' Value Is Missing");
            return Result;
        }
        Result = true;
    } catch (const std::exception& Error) {
        Describe(strRvErrorDescription, Error.what());
    }
    return Result;
}

bool clsIniFile::ReadIniFileValue(const std::string& strVvIniFilePathName,
                                  const std::string& strVvSectionName,
                                  const std::string& strVvKeyName, std::string& strRvValue,
                                  std::string* strRvErrorDescription) {
    return ReadIniFileValue(ReadIniFile(strVvIniFilePathName), strVvSectionName, strVvKeyName,
                            strRvValue, strRvErrorDescription);
}

bool clsIniFile::WriteIniFileValue(const std::string& strVvIniFilePathName,
                                   const std::string& strVvSectionName,
                                   const std::string& strVvKeyName, const std::string& strVvValue,
                                   std::string* strRvErrorDescription) {
    bool Result = false;
    try {
        CreateKeptFolderFor(strVvIniFilePathName);
        if (!WritePrivateProfileString(strVvSectionName, strVvKeyName, strVvValue,
                                       strVvIniFilePathName)) {
            Describe(strRvErrorDescription, "Cannot Write Ini File '" + strVvIniFilePathName +
                                                "' Section '" + strVvSectionName + "' Key '" +
                                                strVvKeyName + "' Value '" + strVvValue + "'");
            return Result;
        }
        Result = true;
    } catch (const std::exception& Error) {
        Describe(strRvErrorDescription, Error.what());
    }
    return Result;
}

bool clsIniFile::WriteIniFileValues(const std::string& strVvIniFilePathName,
                                    std::span<const IniWrite> Writes, ErrorInfo* strRvError,
                                    bool FromScratch) {
    try {
        CreateKeptFolderFor(strVvIniFilePathName);
        return WritePrivateProfileStrings(Writes, strVvIniFilePathName, strRvError, FromScratch);
    } catch (const std::exception& Error) {
        if (strRvError) *strRvError = ErrorOf(Error);
        return false;
    }
}

bool clsIniFile::UpdateIniFile(const std::string& strVvIniFilePathName, const IniUpdate& Change,
                               ErrorInfo* strRvError) {
    try {
        CreateKeptFolderFor(strVvIniFilePathName);
        return UpdatePrivateProfile(
            strVvIniFilePathName,
            [&](IniText& Text) {
                IniChange Outcome;
                IniFileContents Now{strVvIniFilePathName, true, Text};
                std::vector<IniWrite> Writes;
                Change(Now, Writes);
                Outcome.Write = !Writes.empty();
                for (const IniWrite& W : Writes) {
                    if (!Text.Set(W.Section, W.Key, W.Value, &Outcome.Error)) {
                        Outcome.Failed = true;
                        break;
                    }
                }
                return Outcome;
            },
            strRvError);
    } catch (const std::exception& Error) {
        if (strRvError) *strRvError = ErrorOf(Error);
        return false;
    }
}
