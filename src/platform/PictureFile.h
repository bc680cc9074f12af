// PictureFile: loading a picture named by a setting or found in the program's folder. Only a
// regular file is read, and it is opened without waiting, so a setting that names a pipe or a
// device gives no picture instead of a program that hangs.
#pragma once

#include <QImage>
#include <QPixmap>

#include <string>

// The picture in FileName (a relative name is found in the current folder), or a null
// image when there is no such regular file or it holds no picture the toolkit can read.
QImage LoadPictureFile(const std::string& FileName);
QPixmap LoadPixmapFile(const std::string& FileName);
