#pragma once

#include <QByteArray>
#include <QString>

class QImage;

namespace zavvo {

/// Ends the run: the message names the source that is at fault.
[[noreturn]] void Fail(const QString& message);

QByteArray ReadFile(const QString& path);
void WriteFile(const QString& path, const QByteArray& bytes);
QByteArray EncodePng(const QImage& image);

} // namespace zavvo
