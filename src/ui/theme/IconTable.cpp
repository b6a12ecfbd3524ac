/*
 * Looks up glyphs in a text table that is read at the first query and then kept for the run. Rows
 * and queries both pass through KeyOf, so they match with or without ".png".
 */
#include "ui/theme/IconTable.h"

#include "engine/resources/Resources.h"

namespace zavvo {
namespace {

QString KeyOf(const QString& path) {
    return path.endsWith(".png", Qt::CaseInsensitive) ? path.chopped(4) : path;
}

const QHash<QString, QStringList>& Rows() {
    static const QHash<QString, QStringList> Rows = [] {
        QHash<QString, QStringList> read;
        for (const QString& line :
             QString::fromStdString(Resources::LoadText("Icons/table").value_or("")).split('\n')) {
            // A row "Icons/Foo.png,A,B" is stored under "Icons/Foo" with glyph A and badge B.
            // Lines without a comma are skipped.
            if (const QStringList cells = line.trimmed().split(','); cells.size() > 1)
                read.insert(KeyOf(cells.front()), cells.mid(1));
        }
        return read;
    }();
    return Rows;
}

} // namespace

bool IconTable::Has(const QString& path) {
    return Rows().contains(KeyOf(path));
}

QString IconTable::Glyph(const QString& path) {
    // If the table has no "Missing" row either, the result is an empty string.
    return Rows().value(Has(path) ? KeyOf(path) : "Missing").value(0);
}

QString IconTable::Badge(const QString& path) {
    return Rows().value(KeyOf(path)).value(1);
}

} // namespace zavvo
