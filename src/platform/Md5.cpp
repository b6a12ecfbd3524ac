/*
 * Hands the bytes to Qt's hash and copies the result into a string.
 */
#include "platform/Md5.h"

#include <QCryptographicHash>

namespace zavvo::Md5 {

std::string Digest(std::string_view bytes) {
    return QCryptographicHash::hash(QByteArrayView(bytes), QCryptographicHash::Md5).toStdString();
}

} // namespace zavvo::Md5
