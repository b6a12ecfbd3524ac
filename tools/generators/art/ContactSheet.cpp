/*
 * Lays the pictures of a finished library out on overview images for people to look at. The
 * manifest art.json is read first, and its assets become captioned cells, grouped by asset type,
 * with one more group for the previews. Each group is then arranged once and painted twice from
 * that one arrangement, so the light and the dark sheet match cell for cell.
 */
#include "ContactSheet.h"

#include "Files.h"
#include "Images.h"

#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>

#include <map>

namespace zavvo {
namespace {

constexpr int SheetWidth = 1980;
constexpr int Gap = 14;
constexpr int CaptionHeight = 32;
constexpr int NarrowestCell = 110;
constexpr int LargestPicture = 470;

// The area stays empty until Arrange sets it, so Draw must come after Arrange.
struct Cell {
    QString caption;
    QImage image;
    QRect area;
};

/// A still picture, or every third frame of an animation.
void AddCells(std::vector<Cell>& cells, const QString& id, const QString& path) {
    QImageReader reader(path);
    for (int frame = 0; reader.canRead(); ++frame) {
        const QImage image = reader.read();
        // An animation of ten frames gives four cells: 0, 3, 6 and 9. The caption keeps the size
        // in the file, even where the picture is shrunk for the sheet.
        if (frame % 3 == 0)
            cells.push_back({QString("%1\n%2x%3").arg(id).arg(image.width()).arg(image.height()),
                             FitWithin(image, LargestPicture)});
        if (!reader.supportsAnimation())
            break;
    }
}

/// Sets the cells in lines, like words, and returns the height that they take.
int Arrange(std::vector<Cell>& cells) {
    QPoint next(Gap, Gap);
    int bottom = 0;
    for (Cell& cell : cells) {
        const QSize size(std::max(cell.image.width(), NarrowestCell), cell.image.height() + CaptionHeight);
        // A picture is at most 470 wide, so a cell always fits on a line of its own and the first
        // one never wraps.
        if (next.x() + size.width() > SheetWidth)
            next = {Gap, bottom};
        cell.area = {next, size};
        next.rx() += size.width() + Gap;
        // The tallest cell so far decides where the next line starts. A first picture of 100 by
        // 100 takes 110 by 132 at (14, 14); its last row is 145, so bottom becomes 159.
        bottom = std::max(bottom, cell.area.bottom() + Gap);
    }
    return bottom;
}

QImage Draw(const std::vector<Cell>& cells, int height, QColor paper, QColor ink) {
    QImage sheet(SheetWidth, height, QImage::Format_RGB32);
    sheet.fill(paper);
    QPainter painter(&sheet);
    QFont font("Manrope");
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(ink);
    for (const Cell& cell : cells) {
        // Centres the picture at the top of its cell: one 60 wide in a cell of 110 moves right by
        // 25. The caption sits in the space kept below.
        painter.drawImage(cell.area.topLeft() + QPoint((cell.area.width() - cell.image.width()) / 2, 0), cell.image);
        painter.drawText(cell.area, Qt::AlignHCenter | Qt::AlignBottom, cell.caption);
    }
    return sheet;
}

} // namespace

void WriteContactSheets(const QString& libraryFolder, const QString& sheetFolder) {
    const QJsonDocument manifest = QJsonDocument::fromJson(ReadFile(libraryFolder + "/art.json"));
    std::map<QString, std::vector<Cell>> sheets;
    for (const QJsonValue asset : manifest["assets"].toArray()) {
        const QString type = asset["asset_type"].toString();
        const QString id = asset["id"].toString();
        AddCells(sheets[type], id, libraryFolder + '/' + asset["file"].toString());
        AddCells(sheets["preview"], id, libraryFolder + '/' + asset["preview"].toString());
    }

    const QColor light(0xF3F4FB);
    const QColor dark(0x23264A);
    for (auto& [name, cells] : sheets) {
        const int height = Arrange(cells);
        WriteFile(sheetFolder + '/' + name + "-light.png", EncodePng(Draw(cells, height, light, dark)));
        WriteFile(sheetFolder + '/' + name + "-dark.png", EncodePng(Draw(cells, height, dark, light)));
    }
}

} // namespace zavvo
