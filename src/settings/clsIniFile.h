// clsIniFile: the single, stateless accessor of INI files (the settings file and chessboard
// files). Every read and write of one key goes through it; failures are a Boolean result
// with an optional description, never an exception.
#pragma once

#include <string>

class clsIniFile {
public:
    // The longest value a read returns; longer stored values are cut to their first 255
    // characters.
    static constexpr int ReadBufferSize = 256;

    // True when a non-empty value was read into strRvValue. A missing file leaves strRvValue
    // as it was; a missing section or key, or an empty value, sets it to "".
    bool ReadIniFileValue(const std::string& strVvIniFilePathName,
                          const std::string& strVvSectionName, const std::string& strVvKeyName,
                          std::string& strRvValue, std::string* strRvErrorDescription = nullptr);

    // True when the value was stored; the file, section and key are created as needed.
    bool WriteIniFileValue(const std::string& strVvIniFilePathName,
                           const std::string& strVvSectionName, const std::string& strVvKeyName,
                           const std::string& strVvValue,
                           std::string* strRvErrorDescription = nullptr);
};
