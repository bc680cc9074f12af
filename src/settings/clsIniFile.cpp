// clsIniFile: one key at a time over the private-profile functions.
#include "settings/clsIniFile.h"

#include <exception>
#include <filesystem>
#include <system_error>

#include "platform/PrivateProfile.h"
#include "shared/FileLocations.h"

namespace {

void Describe(std::string* strRvErrorDescription, const std::string& Description) {
    if (strRvErrorDescription) *strRvErrorDescription = Description;
}

// "A file at that exact path": a normal file; a folder of that name counts as missing.
bool NormalFileExists(const std::string& Path) {
    std::error_code Ignored;
    return std::filesystem::is_regular_file(Path, Ignored);
}

} // namespace

bool clsIniFile::ReadIniFileValue(const std::string& strVvIniFilePathName,
                                  const std::string& strVvSectionName,
                                  const std::string& strVvKeyName, std::string& strRvValue,
                                  std::string* strRvErrorDescription) {
    bool Result = false;
    try {
        if (!NormalFileExists(strVvIniFilePathName)) {
            Describe(strRvErrorDescription, "Ini File '" + strVvIniFilePathName + "' Is Missing");
            return Result;
        }
        std::string Buffer;
        const int Copied = GetPrivateProfileString(strVvSectionName, strVvKeyName, "", Buffer,
                                                   ReadBufferSize, strVvIniFilePathName);
        strRvValue = Copied > 0 ? Buffer : std::string();
        if (Copied == 0) {
            Describe(strRvErrorDescription, "Ini File '" + strVvIniFilePathName + "' Section '" +
                                                strVvSectionName + "' Key '" + strVvKeyName +
                                                "' Value Is Missing");
            return Result;
        }
        Result = true;
    } catch (const std::exception& Error) {
        Describe(strRvErrorDescription, Error.what());
    }
    return Result;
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
