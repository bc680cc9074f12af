// SPDX-License-Identifier: GPL-3.0-or-later
// PictureFile: the file's bytes through ReadWholeFile, decoded by the toolkit.
#include "platform/PictureFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include "platform/SafeWrite.h"

namespace {

// The picture in Data, in Format (empty: the contents decide), or a null image. A picture whose
// pixels would take more than PictureDecodeLimitMegabytes is not decoded at all: its header is
// read, its size found too large, and nothing is allocated for it.
QImage Decoded(const QByteArray& Data, const QByteArray& Format) {
    QBuffer Source;
    Source.setData(Data);
    Source.open(QIODevice::ReadOnly);
    QImageReader Reader(&Source, Format);
    Reader.setAllocationLimit(PictureDecodeLimitMegabytes);
    const QSize Size = Reader.size();
    if (Size.isValid() && (Size.width() > PictureSideLimit || Size.height() > PictureSideLimit))
        return {};
    return Reader.read();
}

} // namespace

QImage LoadPictureFile(const std::string& FileName, ErrorInfo* Error) {
    std::string Bytes;
    if (FileName.empty()) return {};
    if (!ReadWholeFile(FileName, Bytes, Error, PictureFileReadLimit)) return {};
    const QByteArray Data =
        QByteArray::fromRawData(Bytes.data(), static_cast<qsizetype>(Bytes.size()));
    // The contents decide the format; the extension helps with formats that have no mark.
    QImage Picture = Decoded(Data, {});
    if (Picture.isNull()) {
        const QByteArray Suffix = QFileInfo(QString::fromStdString(FileName)).suffix().toLatin1();
        if (!Suffix.isEmpty()) Picture = Decoded(Data, Suffix);
    }
    return Picture;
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
