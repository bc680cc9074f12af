// SPDX-License-Identifier: GPL-3.0-or-later
// PictureFile: the file's bytes through ReadWholeFile, decoded by the toolkit.
#include "platform/PictureFile.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>

#include "platform/SafeWrite.h"

QImage LoadPictureFile(const std::string& FileName) {
    std::string Bytes;
    if (FileName.empty() || !ReadWholeFile(FileName, Bytes)) return {};
    const QByteArray Data =
        QByteArray::fromRawData(Bytes.data(), static_cast<qsizetype>(Bytes.size()));
    // The contents decide the format; the extension helps with formats that have no mark.
    QImage Picture = QImage::fromData(Data);
    if (Picture.isNull()) {
        const QByteArray Suffix = QFileInfo(QString::fromStdString(FileName)).suffix().toLatin1();
        if (!Suffix.isEmpty()) Picture = QImage::fromData(Data, Suffix.constData());
    }
    return Picture; // decoded into pixels of its own; Bytes is not referred to
}

QPixmap LoadPixmapFile(const std::string& FileName) {
    const QImage Picture = LoadPictureFile(FileName);
    if (Picture.isNull()) return {};
    return QPixmap::fromImage(Picture);
}

std::string LargerPictureFile(const std::string& FileName) {
    if (FileName.empty()) return {};
    const QFileInfo File(QString::fromStdString(FileName));
    const QString Suffix = File.suffix();
    const QString Base =
        File.fileName().left(File.fileName().size() - Suffix.size() - (Suffix.isEmpty() ? 0 : 1));
    if (Base.endsWith(QStringLiteral("@2x"))) return {}; // already the larger one
    const QString Larger = File.dir().filePath(Base + QStringLiteral("@2x") +
                                               (Suffix.isEmpty() ? QString() : "." + Suffix));
    if (!QFileInfo(Larger).isFile()) return {};
    // A name given without a folder stays without one (it is found in the current folder).
    return FileName.find('/') == std::string::npos ? QFileInfo(Larger).fileName().toStdString()
                                                   : Larger.toStdString();
}

QPixmap LoadLargerPixmapFile(const std::string& FileName, QSize Normal) {
    const std::string Larger = LargerPictureFile(FileName);
    if (Larger.empty() || Normal.isEmpty()) return {};
    QPixmap Picture = LoadPixmapFile(Larger);
    if (Picture.isNull() || Picture.size() != Normal * LargerPictureRatio) return {};
    Picture.setDevicePixelRatio(LargerPictureRatio);
    return Picture;
}

QPixmap LoadPixmapFile(const std::string& FileName, double DeviceRatio) {
    QPixmap Normal = LoadPixmapFile(FileName);
    if (DeviceRatio > 1.0 && !Normal.isNull()) {
        QPixmap Larger = LoadLargerPixmapFile(FileName, Normal.size());
        if (!Larger.isNull()) return Larger;
    }
    return Normal;
}
