// PrivateProfile: the program's own INI ("private profile") file functions. Sections and keys
// match without regard to case, names and values are trimmed of blanks on reading, lines the
// functions do not understand are kept as they were, and files are written with CR LF.
#pragma once

#include <string>

#include "shared/ErrorCodes.h"

// Copies the value of Key in Section of the file at Path into Out, or Default when the file,
// the section or the key is missing. At most BufferSize - 1 characters are copied (a longer
// value is cut); returns the number of characters copied. Text in the file that is not valid
// UTF-8 is read as Windows-1252.
int GetPrivateProfileString(const std::string& Section, const std::string& Key,
                            const std::string& Default, std::string& Out, int BufferSize,
                            const std::string& Path);

// Sets Key in Section of the file at Path to Value, written verbatim (CR and LF become blanks
// so that a value stays on its line). Creates the file, the section and the key as needed: an
// existing key is replaced in place, a new key follows the last key of its section, a new
// section goes to the end of the file. Returns false, with the file untouched and *Error
// filled, when the file cannot be read or written or a name cannot be stored.
bool WritePrivateProfileString(const std::string& Section, const std::string& Key,
                               const std::string& Value, const std::string& Path,
                               ErrorInfo* Error = nullptr);
