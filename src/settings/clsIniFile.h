// SPDX-License-Identifier: GPL-3.0-or-later
// clsIniFile: the single, stateless accessor of INI files (the settings file, chessboard files
// and the score file). Reads of one key, reads of many keys from one reading of the file, and
// writes of many keys in one replacement of the file all go through it; failures are a
// Boolean result with an optional description, never an exception.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/PrivateProfile.h"

// An INI file as read once, so that many keys are read from the same contents.
struct IniFileContents {
    std::string Path;
    bool Exists = false; // a regular file was at Path
    IniText Text;        // empty when there was none or it could not be read
};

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
    // The same on contents read before. Anything but a regular file (a folder, a pipe) counts
    // as missing and is never opened in a way that could wait.
    IniFileContents ReadIniFile(const std::string& strVvIniFilePathName);
    bool ReadIniFileValue(const IniFileContents& Contents, std::string_view strVvSectionName,
                          std::string_view strVvKeyName, std::string& strRvValue,
                          std::string* strRvErrorDescription = nullptr);

    // True when the value was stored; the file, section and key are created as needed.
    bool WriteIniFileValue(const std::string& strVvIniFilePathName,
                           const std::string& strVvSectionName, const std::string& strVvKeyName,
                           const std::string& strVvValue,
                           std::string* strRvErrorDescription = nullptr);

    // Writes all of Writes in one replacement of the file (the bytes the one-key writes in
    // that order give), with the file locked against other processes' updates. FromScratch
    // drops what the file held before. False, with the file unchanged and *strRvError filled,
    // when the file cannot be read or written.
    bool WriteIniFileValues(const std::string& strVvIniFilePathName,
                            std::span<const IniWrite> Writes, ErrorInfo* strRvError = nullptr,
                            bool FromScratch = false);

    // Read-change-write under the lock: Change sees the file as it is now and adds the keys to
    // write (none: the file is left alone). For updates that must not lose what another
    // process wrote since this one last read the file.
    using IniUpdate =
        std::function<void(const IniFileContents& Now, std::vector<IniWrite>& Writes)>;
    bool UpdateIniFile(const std::string& strVvIniFilePathName, const IniUpdate& Change,
                       ErrorInfo* strRvError = nullptr);
};
