#pragma once

#include <QQmlEngine>

namespace zavvo {

/// Which glyphs stand for the icon that a resource path names. The path's extension does not matter.
class IconTable : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE static bool Has(const QString& path);
    /// A question mark for a path that the table lacks.
    Q_INVOKABLE static QString Glyph(const QString& path);
    /// The small glyph in the corner; empty for most.
    Q_INVOKABLE static QString Badge(const QString& path);
};

} // namespace zavvo
