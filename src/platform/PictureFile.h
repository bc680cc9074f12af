// SPDX-License-Identifier: GPL-3.0-or-later
// PictureFile: loading a picture named by a setting or found in the program's folder. Only a
// regular file is read, and it is opened without waiting, so a setting that names a pipe or a
// device gives no picture instead of a program that hangs.
#pragma once

#include <QImage>
#include <QPixmap>

#include <string>

#include "shared/ErrorCodes.h"

// The largest picture that is decoded: a side of PictureSideLimit pixels and pixels of
// PictureDecodeLimitMegabytes in all, far beyond any board, square or corner picture.
inline constexpr int PictureSideLimit = 8192;
inline constexpr int PictureDecodeLimitMegabytes = 128;

// The picture in FileName (a relative name is found in the current folder), or a null
// image when there is no such regular file or it holds no picture the toolkit can read. The file
// is read up to PictureFileReadLimit bytes; *Error (when given) tells why a file could not be
// read (a picture that is not one, or too large to decode, reads without error).
QImage LoadPictureFile(const std::string& FileName, ErrorInfo* Error = nullptr);
QPixmap LoadPixmapFile(const std::string& FileName);

// The larger version of a picture file that the desktop's rule for high-resolution screens
// puts beside it ("Wood Light@2x.gif" beside "Wood Light.gif"), when there is one; else "".
std::string LargerPictureFile(const std::string& FileName);
inline constexpr int LargerPictureRatio = 2;

// The picture for a screen of DeviceRatio device pixels per pixel: its larger version where
// the ratio asks for more than one and there is one, marked with its ratio so that it is
// drawn at the size of the picture it stands for; else the file itself.
QPixmap LoadPixmapFile(const std::string& FileName, double DeviceRatio);
// The larger version as a picture of its own (marked with its ratio), or a null pixmap when
// there is none or it is not twice the size (Normal, in pixels) of the picture it stands for.
QPixmap LoadLargerPixmapFile(const std::string& FileName, QSize Normal);
