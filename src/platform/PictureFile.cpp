// PictureFile: the file's bytes through ReadWholeFile, decoded by the toolkit.
#include "platform/PictureFile.h"

#include <QByteArray>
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
