// SPDX-License-Identifier: GPL-3.0-or-later
// TextEncoding: the program's text is UTF-8; files from elsewhere may hold Windows-1252 bytes.
#pragma once

#include <string>
#include <string_view>

// True when Bytes is well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF).
bool IsValidUtf8(std::string_view Bytes);

// Valid UTF-8 is returned as it is; any other text is decoded as Windows-1252 into UTF-8.
std::string StoredTextToUtf8(std::string_view Bytes);

// Bytes decoded as Windows-1252 into UTF-8, whatever they hold.
std::string Windows1252ToUtf8(std::string_view Bytes);
