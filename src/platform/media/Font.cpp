/*
 * Shapes text and draws glyphs through Qt, behind small handles. A `Font` is an index into
 * `fonts`, and a `GlyphId` holds an index into `typefaces`, so both lists only grow until
 * `ReleaseAll` empties them. `Shape` lays text out at one fixed size and gives lengths in ems
 * along with glyph ids; `Rasterize` takes such an id back to its typeface and draws it at the size
 * wanted. A typeface enters the list when shaping first meets it, so ids come from `Shape`.
 */
#include "platform/media/Font.h"

#include "platform/QtText.h"
#include "platform/media/QtImage.h"

#include <algorithm>
#include <map>

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

namespace zavvo {
namespace {

// Everything is shaped at this one size, unhinted, so that text scales without its layout changing.
constexpr int EmPixels = 128;
// The low 16 bits of a `GlyphId` are the glyph's index in its typeface, the rest the typeface's
// place in the list: glyph 5 of typeface 2 is 2 * 65536 + 5 = 131077.
constexpr int GlyphIndexBits = 16;
// Counted for each loaded font on its own.
constexpr std::size_t RememberedTexts = 4096;
constexpr int MaxPixelSize = 512;

struct LoadedFont {
    QFont font;
    FontMetrics metrics;
    std::map<std::string, ShapedText, std::less<>> shaped;
};

struct Typeface {
    QRawFont raw;
    bool isColored;
};

std::vector<LoadedFont> fonts;
std::vector<Typeface> typefaces;

float ToEms(qreal pixels) {
    return static_cast<float>(pixels / EmPixels);
}

// Gives the id of the typeface's glyph 0, to be combined with an index by `|`. An unknown typeface
// is added at the end, so ids given out earlier stay valid. Having a CBLC table, which locates
// colour bitmaps, is what marks it as coloured.
GlyphId FirstGlyphOf(const QRawFont& raw) {
    auto typeface = std::ranges::find(typefaces, raw, &Typeface::raw);
    if (typeface == typefaces.end())
        typeface = typefaces.insert(typeface, {raw, !raw.fontTable("CBLC").isEmpty()});
    return static_cast<GlyphId>(typeface - typefaces.begin()) << GlyphIndexBits;
}

ShapedText LayOut(const QFont& font, std::string_view text) {
    QTextLayout layout(ToQt(text), font);
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setUseDesignMetrics(true);
    option.setWrapMode(QTextOption::NoWrap);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();

    ShapedText shaped{.width = ToEms(line.naturalTextWidth())};
    // One line can give several runs, as characters that the font lacks come from other typefaces;
    // each run therefore looks up its own.
    for (const QGlyphRun& run : line.glyphRuns()) {
        const GlyphId first = FirstGlyphOf(run.rawFont());
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        const QList<QPointF> advances = run.rawFont().advancesForGlyphIndexes(indexes, QRawFont::UseDesignMetrics);
        // Qt measures y downwards from the line's top, so subtracting it from the ascent puts the
        // baseline at 0 with y up: with an ascent of 100, a glyph at y = 68 ends up 32 pixels, or
        // 0.25 em, above it.
        for (qsizetype i = 0; i < indexes.size(); ++i)
            shaped.glyphs.push_back({first | indexes[i], ToEms(positions[i].x()),
                                     ToEms(line.ascent() - positions[i].y()), ToEms(advances[i].x())});
    }
    // Runs need not arrive from left to right. A stable sort keeps glyphs at the same x, such as a
    // letter and its mark, in their order.
    std::ranges::stable_sort(shaped.glyphs, {}, &ShapedGlyph::x);
    return shaped;
}

// Scales the outline before filling it, so that edges are smoothed at the final size. The box is
// widened to whole pixels. With y down, a box with top -20 and height 25 ends 5 pixels below the
// baseline, which gives a `bottom` of -5.
GlyphImage DrawOutline(const QRawFont& raw, quint32 index, qreal scale) {
    const QPainterPath path = QTransform::fromScale(scale, scale).map(raw.pathForGlyph(index));
    const QRect box = path.boundingRect().toAlignedRect();
    if (box.isEmpty())
        return {};
    QImage coverage(box.size(), QImage::Format_Alpha8);
    coverage.fill(0);
    QPainter painter(&coverage);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-box.topLeft());
    painter.fillPath(path, Qt::white);
    painter.end();

    GlyphImage glyph{FromQt(coverage), box.left(), -(box.top() + box.height())};
    // Only the alpha of the coverage means anything; the colour is set to white so that a tint can
    // multiply it.
    for (Pixel& pixel : glyph.image.pixels)
        pixel = {255, 255, 255, pixel.a};
    return glyph;
}

// Stretches the typeface's bitmap to the glyph's scaled box, whatever size the bitmap has, and
// places it as `DrawOutline` does.
GlyphImage DrawBitmap(const QRawFont& raw, quint32 index, qreal scale) {
    const QRect box = QTransform::fromScale(scale, scale).mapRect(raw.boundingRect(index)).toAlignedRect();
    const QImage bitmap = raw.alphaMapForGlyph(index);
    if (box.isEmpty() || bitmap.isNull())
        return {};
    return {FromQt(bitmap.scaled(box.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)), box.left(),
            -(box.top() + box.height()), true};
}

} // namespace

Font::Font(std::string_view family, int weight, bool italic) {
    // The size of -1 leaves it unset for `setPixelSize`. The second family is where emoji are
    // looked for when the first lacks them.
    QFont font(QStringList{ToQt(family), "Noto Color Emoji"}, -1, std::clamp(weight, 1, 1000), italic);
    font.setPixelSize(EmPixels);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Equal fonts share one entry, and with it their remembered texts; this is also why comparing
    // two `Font`s by index is enough.
    index = std::ranges::find(fonts, font, &LoadedFont::font) - fonts.begin();
    if (index == fonts.size()) {
        const QFontMetricsF metrics(font);
        fonts.push_back({font, {ToEms(metrics.ascent()), ToEms(metrics.descent()), ToEms(metrics.lineSpacing())}});
    }
}

std::optional<Font> Font::Load(const std::filesystem::path& file) {
    static std::map<std::filesystem::path, int> registered;
    const QString name = ToQt(file.string());
    // A file is registered once. A failure is remembered too: its id of -1 has no families, so
    // later calls also return nothing.
    if (!registered.contains(file))
        registered[file] = QFontDatabase::addApplicationFont(name);
    const QStringList families = QFontDatabase::applicationFontFamilies(registered[file]);
    if (families.isEmpty())
        return std::nullopt;
    // Read from the file itself, as the family's name does not tell which weight and style the
    // file holds.
    const QRawFont raw(name, EmPixels);
    return Font(families.first().toStdString(), raw.weight(), raw.style() != QFont::StyleNormal);
}

std::string Font::Family() const {
    return fonts[index].font.families().first().toStdString();
}

Font Font::Styled(bool bold, bool italic) const {
    // A weight of 400 becomes 700 and 600 becomes 800; 900 gives 1100, which the constructor
    // limits to 1000.
    const int weight = fonts[index].font.weight();
    // Bold must stand out from a font that is heavy already.
    return Font(Family(), bold ? std::max(Bold, weight + 200) : weight, italic || fonts[index].font.italic());
}

FontMetrics Font::Metrics() const {
    return fonts[index].metrics;
}

ShapedText Font::Shape(std::string_view text) const {
    LoadedFont& loaded = fonts[index];
    if (const auto known = loaded.shaped.find(text); known != loaded.shaped.end())
        return known->second;
    // Dropping everything at once needs no record of use. Callers hold copies, so they lose
    // nothing.
    if (loaded.shaped.size() >= RememberedTexts)
        loaded.shaped.clear();
    return loaded.shaped.emplace(text, LayOut(loaded.font, text)).first->second;
}

GlyphImage Font::Rasterize(GlyphId glyph, int pixelSize) {
    // An id whose typeface is not in the list makes `at` throw.
    const Typeface& typeface = typefaces.at(glyph >> GlyphIndexBits);
    const quint32 index = glyph & ((1 << GlyphIndexBits) - 1);
    // Outlines and boxes are measured at 128 pixels to the em, so a `pixelSize` of 32 gives a
    // scale of 0.25.
    const qreal scale = static_cast<qreal>(std::clamp(pixelSize, 1, MaxPixelSize)) / EmPixels;
    return typeface.isColored ? DrawBitmap(typeface.raw, index, scale) : DrawOutline(typeface.raw, index, scale);
}

// Earlier `Font`s and `GlyphId`s index lists that are empty from here on, so they must not be used
// afterwards.
void Font::ReleaseAll() {
    typefaces.clear();
    fonts.clear();
}

} // namespace zavvo
