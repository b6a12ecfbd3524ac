/*
 * Reads and writes whole files for the generator and turns any failure into an exception, so
 * callers need no checks of their own.
 */
#include "Files.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>

#include <stdexcept>

namespace zavvo {

void Fail(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Fail("cannot read " + path + ": " + file.errorString());
    return file.readAll();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // The flush brings buffered bytes to the system while an error can still be reported; closing
    // in the destructor would lose it.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        Fail("cannot write " + path + ": " + file.errorString());
}

QByteArray EncodePng(const QImage& image) {
    QBuffer buffer;
    if (!image.save(&buffer, "PNG"))
        Fail("cannot encode a picture as PNG");
    return buffer.data();
}

} // namespace zavvo
