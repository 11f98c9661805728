#include "platform/Canvas.h"

#include "platform/PixelRaster.h"
#include "platform/RuntimeError.h"

#include <QByteArray>
#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace platform {

namespace {

constexpr QImage::Format ImageFormat = QImage::Format_RGB32;
constexpr int MaxPenWidth = 32767;
// A line whose bounds are at most this many pixels on one side is reported as its bounds; a
// longer slanted one in pieces of LinePiece pixels along it.
constexpr int WholeLineReport = 32;
constexpr int LinePiece = 8;

raster::RasterOp rasterOp(DrawMode mode)
{
    switch (mode) {
    case DrawMode::XorPen:
        return raster::RasterOp::Xor;
    case DrawMode::MaskNotPen:
        return raster::RasterOp::MaskNot;
    case DrawMode::CopyPen:
        break;
    }
    return raster::RasterOp::Copy;
}

int clampedPixel(double position) { return raster::floorPixel(position); }

void requireFinite(double a, double b)
{
    if (!std::isfinite(a) || !std::isfinite(b))
        raiseError(err::Overflow);
}

void requireScaleExtent(double extent)
{
    if (!std::isfinite(extent) || extent == 0.0)
        raiseError(err::InvalidPropertyValue);
}

// The persistent image is kept under temporary drawing in tiles of this side.
constexpr int KeptSide = 16;
constexpr int TilesPerChunk = 64;
// A loaded picture of at most this many colours is held at 8 bits a pixel; the rest of the
// table is left for what is drawn.
constexpr int FewColours = 128;
// Pictures are read in bands of this many rows: one of few colours is never converted whole.
constexpr int PictureBand = 64;

constexpr QRgb Opaque = 0xFF000000u;
constexpr QRgb ColourBits = 0x00FFFFFFu;

// A raster operation on one pixel value, as the rasteriser applies it to 32-bit pixels.
QRgb applied(raster::RasterOp op, QRgb surface, QRgb pen)
{
    switch (op) {
    case raster::RasterOp::Xor:
        return surface ^ (pen & ColourBits);
    case raster::RasterOp::MaskNot:
        return surface & ~(pen & ColourBits);
    case raster::RasterOp::Copy:
        break;
    }
    return pen | Opaque;
}

// The raster operation of a run on 32-bit pixels, chosen once a figure.
template <raster::RasterOp Op>
struct Ops32 {
    std::uint32_t outline;
    std::uint32_t fill;

    void run(std::uint32_t *p, std::uint32_t *const end, std::ptrdiff_t step, raster::Part part) const
    {
        const std::uint32_t value = part == raster::Part::Inside ? fill : outline;
        if constexpr (Op == raster::RasterOp::Copy) {
            const std::uint32_t v = value | Opaque;
            for (; p != end; p += step)
                *p = v;
        } else if constexpr (Op == raster::RasterOp::Xor) {
            const std::uint32_t v = value & ColourBits;
            for (; p != end; p += step)
                *p ^= v;
        } else {
            const std::uint32_t keep = ~(value & ColourBits);
            for (; p != end; p += step)
                *p &= keep;
        }
    }
};

// On 8-bit pixels an operation is a table from each colour's index to the result's.
struct Ops8 {
    const std::uint8_t *outline;
    const std::uint8_t *fill;

    void run(std::uint8_t *p, std::uint8_t *const end, std::ptrdiff_t step, raster::Part part) const
    {
        const std::uint8_t *map = part == raster::Part::Inside ? fill : outline;
        for (; p != end; p += step)
            *p = map[*p];
    }
};

} // namespace

// ---- the parts of the canvas's pixel store ----

// The persistent image's pixels in the tiles where temporary drawing made the seen image differ,
// each tile copied from the seen image just before its first temporary change.
struct Canvas::KeptTiles {
    int columns = 0;
    int rows = 0;
    int bytesPerPixel = 4;
    std::vector<std::int32_t> slot;    // per tile: where its pixels are, or -1
    std::vector<std::int32_t> tiles;   // the tiles kept, by slot
    std::vector<std::unique_ptr<std::uint32_t[]>> chunks;

    void reset(const QSize &size, int bytes)
    {
        columns = (size.width() + KeptSide - 1) / KeptSide;
        rows = (size.height() + KeptSide - 1) / KeptSide;
        bytesPerPixel = bytes;
        slot.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), -1);
        tiles.clear();
        chunks.clear();
    }
    // Forgets every kept tile.
    void drop()
    {
        for (const std::int32_t tile : tiles)
            slot[static_cast<std::size_t>(tile)] = -1;
        tiles.clear();
        chunks.clear();
    }
    std::size_t chunkWords() const
    {
        return static_cast<std::size_t>(TilesPerChunk) * KeptSide * KeptSide * static_cast<std::size_t>(bytesPerPixel) / 4;
    }
    template <class Pixel>
    Pixel *pixels(std::int32_t at)
    {
        Pixel *chunk = reinterpret_cast<Pixel *>(chunks[static_cast<std::size_t>(at / TilesPerChunk)].get());
        return chunk + static_cast<std::ptrdiff_t>(at % TilesPerChunk) * KeptSide * KeptSide;
    }
    template <class Pixel>
    const Pixel *pixels(std::int32_t at) const
    {
        return const_cast<KeptTiles *>(this)->pixels<Pixel>(at);
    }
    // A tile's pixels as bytes, at either depth.
    std::uint8_t *bytesOf(std::int32_t at)
    {
        return bytesPerPixel == 1 ? pixels<std::uint8_t>(at) : reinterpret_cast<std::uint8_t *>(pixels<std::uint32_t>(at));
    }
    std::int32_t slotOf(int tx, int ty) const
    {
        return slot[static_cast<std::size_t>(ty) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(tx)];
    }
    std::size_t bytes() const
    {
        return chunks.size() * chunkWords() * 4 + slot.size() * sizeof(std::int32_t) + tiles.capacity() * sizeof(std::int32_t);
    }
};

// The loaded picture as runs of equal pixels along its rows, or as its plain rows when the runs
// would take more room. Values are opaque Format_RGB32 pixels.
struct Canvas::StoredPicture {
    struct Run {
        std::uint32_t length;
        QRgb value;
    };
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rowStart;   // each row's first run, then the end
    std::vector<Run> runs;
    QImage plain;
    std::vector<QRgb> colours;   // every colour in it, when they are few
    bool fewColours = true;

    // f(x, length, value) for the runs of row y, left to right.
    template <class F>
    void forRow(int y, F &&f) const
    {
        if (!plain.isNull()) {
            const auto *row = reinterpret_cast<const QRgb *>(plain.constScanLine(y));
            for (int x = 0; x < width; ++x)
                f(x, 1, row[x]);
            return;
        }
        int x = 0;
        for (std::uint32_t i = rowStart[static_cast<std::size_t>(y)]; i < rowStart[static_cast<std::size_t>(y) + 1]; ++i) {
            f(x, static_cast<int>(runs[i].length), runs[i].value);
            x += static_cast<int>(runs[i].length);
        }
    }
    std::size_t bytes() const
    {
        return plain.isNull() ? runs.capacity() * sizeof(Run) + rowStart.capacity() * sizeof(std::uint32_t)
                              : static_cast<std::size_t>(plain.sizeInBytes());
    }

    // The picture's rows as Format_RGB32 (as Qt converts them), a band at a time.
    static StoredPicture of(const QImage &picture)
    {
        StoredPicture stored;
        stored.width = picture.width();
        stored.height = picture.height();
        stored.rowStart.reserve(static_cast<std::size_t>(stored.height) + 1);
        QRgb lastColour = 0;
        bool anyColour = false;
        auto noteColour = [&](QRgb value) {
            if (!stored.fewColours || (anyColour && value == lastColour))
                return;
            anyColour = true;
            lastColour = value;
            if (std::find(stored.colours.begin(), stored.colours.end(), value) != stored.colours.end())
                return;
            if (static_cast<int>(stored.colours.size()) == FewColours) {
                stored.fewColours = false;
                stored.colours.clear();
                stored.colours.shrink_to_fit();
                return;
            }
            stored.colours.push_back(value);
        };
        const std::size_t plainBytes = static_cast<std::size_t>(stored.width) * static_cast<std::size_t>(stored.height) * 4;
        for (int top = 0; top < stored.height && stored.plain.isNull(); top += PictureBand) {
            const int rows = std::min(PictureBand, stored.height - top);
            const QImage band = picture.format() == ImageFormat
                                    ? picture.copy(0, top, stored.width, rows)
                                    : picture.copy(0, top, stored.width, rows).convertToFormat(ImageFormat);
            for (int r = 0; r < rows; ++r) {
                const auto *row = reinterpret_cast<const QRgb *>(band.constScanLine(r));
                stored.rowStart.push_back(static_cast<std::uint32_t>(stored.runs.size()));
                for (int x = 0; x < stored.width;) {
                    int end = x + 1;
                    while (end < stored.width && row[end] == row[x])
                        ++end;
                    noteColour(row[x]);
                    stored.runs.push_back(Run{static_cast<std::uint32_t>(end - x), row[x]});
                    x = end;
                }
            }
            if (stored.runs.size() * sizeof(Run) > plainBytes) {
                // Runs save nothing here: the plain rows, converted as a whole.
                stored.runs = {};
                stored.rowStart = {};
                stored.plain = picture.convertToFormat(ImageFormat);
            }
        }
        if (stored.plain.isNull()) {
            stored.rowStart.push_back(static_cast<std::uint32_t>(stored.runs.size()));
            stored.runs.shrink_to_fit();
        } else {
            stored.fewColours = false;
            stored.colours.clear();
        }
        return stored;
    }
};

// The ink of one figure: the operation and colours, and at 8 bits their tables.
struct Canvas::Ink {
    raster::RasterOp op = raster::RasterOp::Copy;
    QRgb outline = 0;
    QRgb fill = 0;
    std::array<std::uint8_t, 256> outlineMap;
    std::array<std::uint8_t, 256> fillMap;
};

// Runs written into the seen image only.
template <class Pixel, class Ops>
struct Canvas::SeenSink {
    Pixel *bits;
    std::ptrdiff_t stride;
    Ops ops;

    void row(int y, int xa, int xb, raster::Part part) const
    {
        Pixel *p = bits + y * stride + xa;
        ops.run(p, p + (xb - xa + 1), 1, part);
    }
    void column(int x, int ya, int yb, raster::Part part) const
    {
        Pixel *p = bits + ya * stride + x;
        ops.run(p, p + (yb - ya + 1) * stride, stride, part);
    }
};

// Temporary drawing: the persistent pixels of each tile are kept before its first change. Runs
// of a line follow each other within a tile, so the last tile looked at is remembered.
template <class Pixel, class Ops>
struct Canvas::TemporarySink {
    Canvas &canvas;
    const KeptTiles &kept;
    SeenSink<Pixel, Ops> seen;
    mutable int lastTile = -1;

    void keep(int tx, int ty) const
    {
        const int tile = ty * kept.columns + tx;
        if (tile == lastTile)
            return;
        lastTile = tile;
        if (kept.slot[static_cast<std::size_t>(tile)] < 0)
            canvas.keepTile(tile);
    }
    void row(int y, int xa, int xb, raster::Part part) const
    {
        for (int tx = xa / KeptSide; tx <= xb / KeptSide; ++tx)
            keep(tx, y / KeptSide);
        seen.row(y, xa, xb, part);
    }
    void column(int x, int ya, int yb, raster::Part part) const
    {
        for (int ty = ya / KeptSide; ty <= yb / KeptSide; ++ty)
            keep(x / KeptSide, ty);
        seen.column(x, ya, yb, part);
    }
};

// Persistent drawing: into the seen image, and into the persistent pixels where they are kept
// apart (elsewhere the two are one).
template <class Pixel, class Ops>
struct Canvas::PersistentSink {
    KeptTiles &kept;
    SeenSink<Pixel, Ops> seen;

    void row(int y, int xa, int xb, raster::Part part) const
    {
        seen.row(y, xa, xb, part);
        const int ty = y / KeptSide;
        for (int tx = xa / KeptSide; tx <= xb / KeptSide; ++tx) {
            const std::int32_t at = kept.slotOf(tx, ty);
            if (at < 0)
                continue;
            const int left = tx * KeptSide;
            Pixel *row = kept.pixels<Pixel>(at) + (y - ty * KeptSide) * KeptSide;
            seen.ops.run(row + (std::max(xa, left) - left), row + (std::min(xb, left + KeptSide - 1) - left) + 1, 1, part);
        }
    }
    void column(int x, int ya, int yb, raster::Part part) const
    {
        seen.column(x, ya, yb, part);
        const int tx = x / KeptSide;
        for (int ty = ya / KeptSide; ty <= yb / KeptSide; ++ty) {
            const std::int32_t at = kept.slotOf(tx, ty);
            if (at < 0)
                continue;
            const int top = ty * KeptSide;
            Pixel *p = kept.pixels<Pixel>(at) + (x - tx * KeptSide);
            const int first = std::max(ya, top) - top, last = std::min(yb, top + KeptSide - 1) - top;
            seen.ops.run(p + first * KeptSide, p + (last + 1) * KeptSide, KeptSide, part);
        }
    }
};

Canvas::Canvas()
    : m_kept(std::make_unique<KeptTiles>())
{
    updateMapping();
}

Canvas::~Canvas() = default;

void Canvas::resize(const QSize &size)
{
    const QSize s = size.expandedTo(QSize(0, 0));
    if (s != this->size())
        takeSize(s, true, m_seenIndex != nullptr);
}

// ---- scale ----

void Canvas::setScale(double left, double top, double width, double height)
{
    requireScaleExtent(width);
    requireScaleExtent(height);
    if (!std::isfinite(left) || !std::isfinite(top))
        raiseError(err::InvalidPropertyValue);
    m_userScale = true;
    m_scaleLeft = left;
    m_scaleTop = top;
    m_scaleWidth = width;
    m_scaleHeight = height;
    updateMapping();
}

// The other parts as they stand (the pixel size until a scale is set).
void Canvas::setScaleLeft(double left) { setScale(left, m_scaleTop, m_scaleWidth, m_scaleHeight); }
void Canvas::setScaleTop(double top) { setScale(m_scaleLeft, top, m_scaleWidth, m_scaleHeight); }
void Canvas::setScaleWidth(double width) { setScale(m_scaleLeft, m_scaleTop, width, m_scaleHeight); }
void Canvas::setScaleHeight(double height) { setScale(m_scaleLeft, m_scaleTop, m_scaleWidth, height); }

QPoint Canvas::pixelAt(double x, double y) const
{
    return QPoint(pixelIndexX(x), pixelIndexY(y));
}

QPointF Canvas::toScale(const QPointF &pixelPosition) const
{
    return QPointF(m_scaleLeft + pixelPosition.x() * unitsPerPixelX(),
                   m_scaleTop + pixelPosition.y() * unitsPerPixelY());
}

QPointF Canvas::pixelCentre(const QPoint &pixel) const
{
    return toScale(QPointF(pixel.x() + 0.5, pixel.y() + 0.5));
}

double Canvas::unitsPerPixelX() const
{
    return m_width > 0 ? m_scaleWidth / m_width : 0.0;
}

double Canvas::unitsPerPixelY() const
{
    return m_height > 0 ? m_scaleHeight / m_height : 0.0;
}

int Canvas::pixelIndexX(double x) const { return clampedPixel((x - m_scaleLeft) * m_pixelsPerUnitX); }
int Canvas::pixelIndexY(double y) const { return clampedPixel((y - m_scaleTop) * m_pixelsPerUnitY); }

void Canvas::updateMapping()
{
    if (!m_userScale) {
        m_scaleWidth = m_width > 0 ? m_width : 1;
        m_scaleHeight = m_height > 0 ? m_height : 1;
    }
    m_pixelsPerUnitX = m_width / m_scaleWidth;
    m_pixelsPerUnitY = m_height / m_scaleHeight;
}

// ---- pen state ----

void Canvas::setDrawWidth(int pixels)
{
    if (pixels < 1 || pixels > MaxPenWidth)
        raiseError(err::InvalidPropertyValue);
    m_drawWidth = pixels;
}

void Canvas::setBackColour(ColourValue colour)
{
    m_backColour = colour & 0xFFFFFFu;
    m_kept->drop();
    fillBase();
    changed(rect());
}

// ---- the pixel store ----

void Canvas::adoptSeen(QImage seen)
{
    m_seen = std::move(seen);
    const bool indexed = m_seen.format() == QImage::Format_Indexed8;
    uchar *bits = m_seen.isNull() ? nullptr : m_seen.bits();
    m_seenIndex = indexed ? bits : nullptr;
    m_seenBits = indexed ? nullptr : reinterpret_cast<std::uint32_t *>(bits);
    m_stride = m_seen.isNull() ? 0 : static_cast<int>(m_seen.bytesPerLine() / (indexed ? 1 : 4));
}

int Canvas::paletteIndex(QRgb value) const
{
    for (int i = 0; i < m_paletteSize; ++i)
        if (m_palette[static_cast<std::size_t>(i)] == value)
            return i;
    return -1;
}

// Makes sure every colour is in the colour table, or goes over to 32 bits when they do not fit.
// Returns whether the canvas is still at 8 bits.
bool Canvas::ensureColours(const QRgb *colours, int count)
{
    if (!m_seenIndex)
        return false;
    int missing = 0;
    for (int i = 0; i < count; ++i) {
        bool seenBefore = paletteIndex(colours[i]) >= 0;
        for (int j = 0; j < i && !seenBefore; ++j)
            seenBefore = colours[j] == colours[i];
        missing += seenBefore ? 0 : 1;
    }
    if (missing == 0)
        return true;
    if (m_paletteSize + missing > static_cast<int>(m_palette.size())) {
        toFullDepth();
        return false;
    }
    for (int i = 0; i < count; ++i)
        if (paletteIndex(colours[i]) < 0)
            m_palette[static_cast<std::size_t>(m_paletteSize++)] = colours[i];
    m_seen.setColorTable(QList<QRgb>(m_palette.begin(), m_palette.begin() + m_paletteSize));
    // A table set on an image that someone shares makes it a copy of its own.
    m_seenIndex = m_seen.bits();
    return true;
}

void Canvas::toFullDepth()
{
    if (!m_seenIndex)
        return;
    QImage full(m_seen.size(), ImageFormat);
    for (int y = 0; y < m_height; ++y)
        rgbRow(y, 0, m_width, reinterpret_cast<std::uint32_t *>(full.scanLine(y)));
    // The kept tiles in 32 bits as well.
    std::vector<std::unique_ptr<std::uint32_t[]>> chunks8 = std::move(m_kept->chunks);
    m_kept->chunks.clear();
    m_kept->bytesPerPixel = 4;
    const std::size_t tilePixels = KeptSide * KeptSide;
    for (std::size_t at = 0; at < m_kept->tiles.size(); ++at) {
        if (at % TilesPerChunk == 0)
            m_kept->chunks.push_back(std::make_unique<std::uint32_t[]>(m_kept->chunkWords()));
        const auto *from = reinterpret_cast<const std::uint8_t *>(chunks8[at / TilesPerChunk].get()) + (at % TilesPerChunk) * tilePixels;
        std::uint32_t *to = m_kept->pixels<std::uint32_t>(static_cast<std::int32_t>(at));
        for (std::size_t i = 0; i < tilePixels; ++i)
            to[i] = m_palette[from[i]];
    }
    m_paletteSize = 0;
    adoptSeen(std::move(full));
}

void Canvas::rgbRow(int y, int x, int count, std::uint32_t *to) const
{
    const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(y) * m_stride + x;
    if (m_seenBits) {
        std::memcpy(to, m_seenBits + at, static_cast<std::size_t>(count) * sizeof(std::uint32_t));
        return;
    }
    const std::uint8_t *from = m_seenIndex + at;
    for (int i = 0; i < count; ++i)
        to[i] = m_palette[from[i]];
}

// The seen image becomes the loaded picture on the back colour, with nothing kept under it.
void Canvas::fillBase()
{
    if (m_seen.isNull())
        return;
    const QRgb back = toQRgb(m_backColour);
    if (m_seenIndex && m_picture && !m_picture->fewColours)
        toFullDepth();
    if (m_seenIndex) {
        std::vector<QRgb> colours = m_picture ? m_picture->colours : std::vector<QRgb>();
        colours.push_back(back);
        ensureColours(colours.data(), static_cast<int>(colours.size()));
    }
    const int pictureWidth = m_picture ? std::min(m_picture->width, m_width) : 0;
    const int pictureHeight = m_picture ? std::min(m_picture->height, m_height) : 0;
    if (m_seenBits) {
        for (int y = 0; y < m_height; ++y) {
            std::uint32_t *row = m_seenBits + static_cast<std::ptrdiff_t>(y) * m_stride;
            int from = 0;
            if (y < pictureHeight) {
                m_picture->forRow(y, [&](int x, int length, QRgb value) {
                    if (x < pictureWidth)
                        std::fill(row + x, row + std::min(x + length, pictureWidth), value);
                });
                from = pictureWidth;
            }
            std::fill(row + from, row + m_width, back);
        }
        return;
    }
    const auto backIndex = static_cast<std::uint8_t>(paletteIndex(back));
    for (int y = 0; y < m_height; ++y) {
        std::uint8_t *row = m_seenIndex + static_cast<std::ptrdiff_t>(y) * m_stride;
        int from = 0;
        if (y < pictureHeight) {
            QRgb last = back;
            std::uint8_t lastIndex = backIndex;
            m_picture->forRow(y, [&](int x, int length, QRgb value) {
                if (x >= pictureWidth)
                    return;
                if (value != last) {
                    last = value;
                    lastIndex = static_cast<std::uint8_t>(paletteIndex(value));
                }
                std::memset(row + x, lastIndex, static_cast<std::size_t>(std::min(x + length, pictureWidth) - x));
            });
            from = pictureWidth;
        }
        std::memset(row + from, backIndex, static_cast<std::size_t>(m_width - from));
    }
}

void Canvas::keepTile(int tile)
{
    copyTile(tile);
    // Once temporary drawing covers most of the canvas (a radar screen the sweep went round)
    // the rest is kept too: later drawing then goes on without looking at the tiles at all.
    KeptTiles &kept = *m_kept;
    if (kept.tiles.size() * 2 > kept.slot.size())
        for (std::size_t t = 0; t < kept.slot.size(); ++t)
            if (kept.slot[t] < 0)
                copyTile(static_cast<int>(t));
}

void Canvas::copyTile(int tile)
{
    KeptTiles &kept = *m_kept;
    const auto at = static_cast<std::int32_t>(kept.tiles.size());
    if (at % TilesPerChunk == 0)
        kept.chunks.push_back(std::make_unique<std::uint32_t[]>(kept.chunkWords()));
    kept.tiles.push_back(tile);
    kept.slot[static_cast<std::size_t>(tile)] = at;
    const int left = (tile % kept.columns) * KeptSide, top = (tile / kept.columns) * KeptSide;
    const int width = std::min(KeptSide, m_width - left), height = std::min(KeptSide, m_height - top);
    const int bytes = kept.bytesPerPixel;
    std::uint8_t *to = kept.bytesOf(at);
    const auto *from = m_seen.constBits() + (static_cast<std::ptrdiff_t>(top) * m_stride + left) * bytes;
    for (int r = 0; r < height; ++r)
        std::memcpy(to + static_cast<std::ptrdiff_t>(r) * KeptSide * bytes, from + static_cast<std::ptrdiff_t>(r) * m_stride * bytes,
                    static_cast<std::size_t>(width * bytes));
}

// Keeps the persistent pixels of every tile under a small rectangle, so that temporary drawing
// inside it needs no look at the tiles; says false for a large one, left to the drawing itself.
bool Canvas::keepUnder(const QRect &rect)
{
    constexpr unsigned MostTiles = 64;
    KeptTiles &kept = *m_kept;
    if (kept.tiles.size() == kept.slot.size())
        return true;
    // Inside the canvas: no negative coordinates.
    const auto tx0 = static_cast<unsigned>(rect.left()) / KeptSide, tx1 = static_cast<unsigned>(rect.right()) / KeptSide;
    const auto ty0 = static_cast<unsigned>(rect.top()) / KeptSide, ty1 = static_cast<unsigned>(rect.bottom()) / KeptSide;
    if ((tx1 - tx0 + 1) * (ty1 - ty0 + 1) > MostTiles)
        return false;
    const auto columns = static_cast<unsigned>(kept.columns);
    for (unsigned ty = ty0; ty <= ty1; ++ty) {
        const std::int32_t *tileRow = kept.slot.data() + ty * columns;
        for (unsigned tx = tx0; tx <= tx1; ++tx)
            if (tileRow[tx] < 0)
                keepTile(static_cast<int>(ty * columns + tx));
    }
    return true;
}

// Puts the persistent pixels back where temporary drawing covered them, and reports those tiles.
void Canvas::restoreKept()
{
    KeptTiles &kept = *m_kept;
    if (kept.tiles.empty())
        return;
    const int bytes = kept.bytesPerPixel;
    uchar *seen = m_seen.bits();
    for (std::size_t at = 0; at < kept.tiles.size(); ++at) {
        const int tile = kept.tiles[at];
        const int left = (tile % kept.columns) * KeptSide, top = (tile / kept.columns) * KeptSide;
        const int width = std::min(KeptSide, m_width - left), height = std::min(KeptSide, m_height - top);
        const std::uint8_t *from = kept.bytesOf(static_cast<std::int32_t>(at));
        uchar *to = seen + (static_cast<std::ptrdiff_t>(top) * m_stride + left) * bytes;
        for (int r = 0; r < height; ++r)
            std::memcpy(to + static_cast<std::ptrdiff_t>(r) * m_stride * bytes, from + static_cast<std::ptrdiff_t>(r) * KeptSide * bytes,
                        static_cast<std::size_t>(width * bytes));
    }
    // Reported as runs of neighbouring tiles along each row of tiles.
    std::vector<std::int32_t> tiles = std::move(kept.tiles);
    kept.tiles.clear();
    std::sort(tiles.begin(), tiles.end());
    for (std::size_t i = 0; i < tiles.size();) {
        std::size_t j = i + 1;
        while (j < tiles.size() && tiles[j] == tiles[j - 1] + 1 && tiles[j] % kept.columns != 0)
            ++j;
        const int left = (tiles[i] % kept.columns) * KeptSide, top = (tiles[i] / kept.columns) * KeptSide;
        changed(QRect(left, top, static_cast<int>(j - i) * KeptSide, KeptSide));
        i = j;
    }
    for (const std::int32_t tile : tiles)
        kept.slot[static_cast<std::size_t>(tile)] = -1;
    kept.chunks.clear();
}

void Canvas::takeSize(const QSize &size, bool keepDrawing, bool indexed)
{
    // What fits of the old images stays where it was: the old pictures, whole, for a moment.
    QImage oldSeen, oldPersistent;
    if (keepDrawing && !m_seen.isNull()) {
        oldSeen = seenImage();
        oldPersistent = m_kept->tiles.empty() ? oldSeen : persistentImage();
    }
    QImage seen(size, indexed ? QImage::Format_Indexed8 : ImageFormat);
    if (indexed && !seen.isNull())
        seen.setColorTable(QList<QRgb>(m_palette.begin(), m_palette.begin() + m_paletteSize));
    if (!indexed)
        m_paletteSize = 0;
    adoptSeen(std::move(seen));
    m_width = size.width();
    m_height = size.height();
    m_widthF = m_width;
    m_heightF = m_height;
    m_kept->reset(size, m_seenIndex ? 1 : 4);
    fillBase();
    if (!oldSeen.isNull()) {
        const QRect overlap = rect() & oldSeen.rect();
        // The persistent pixels first, then the temporary ones over them, tile by tile.
        auto lay = [&](const QImage &from, const QRect &area) {
            for (int y = area.top(); y <= area.bottom(); ++y) {
                const auto *row = reinterpret_cast<const QRgb *>(from.constScanLine(y));
                if (m_seenBits) {
                    std::memcpy(m_seenBits + static_cast<std::ptrdiff_t>(y) * m_stride + area.left(), row + area.left(),
                                static_cast<std::size_t>(area.width()) * 4);
                    continue;
                }
                for (int x = area.left(); x <= area.right(); ++x)
                    m_seenIndex[static_cast<std::ptrdiff_t>(y) * m_stride + x] = static_cast<std::uint8_t>(paletteIndex(row[x]));
            }
        };
        lay(oldPersistent, overlap);
        if (oldPersistent.constBits() != oldSeen.constBits()) {
            const KeptTiles &kept = *m_kept;
            for (int ty = overlap.top() / KeptSide; ty <= overlap.bottom() / KeptSide; ++ty) {
                for (int tx = overlap.left() / KeptSide; tx <= overlap.right() / KeptSide; ++tx) {
                    const QRect tile = QRect(tx * KeptSide, ty * KeptSide, KeptSide, KeptSide) & overlap;
                    bool differs = false;
                    for (int y = tile.top(); y <= tile.bottom() && !differs; ++y)
                        differs = std::memcmp(oldSeen.constScanLine(y) + tile.left() * 4, oldPersistent.constScanLine(y) + tile.left() * 4,
                                              static_cast<std::size_t>(tile.width()) * 4) != 0;
                    if (differs) {
                        const int at = ty * kept.columns + tx;
                        if (kept.slot[static_cast<std::size_t>(at)] < 0)
                            keepTile(at);
                        lay(oldSeen, tile);
                    }
                }
            }
        }
    }
    updateMapping();
    if (m_viewer)
        m_viewer->canvasResized(size);
    changed(rect());
}

void Canvas::clear()
{
    if (m_autoRedraw) {
        m_kept->drop();
        fillBase();
        changed(rect());
    } else {
        restoreKept();
    }
    m_currentX = m_scaleLeft;
    m_currentY = m_scaleTop;
}

void Canvas::refresh()
{
    restoreKept();
}

void Canvas::loadPicture(const QImage &picture)
{
    if (picture.isNull())
        raiseError(err::InvalidPicture);
    if (picture.hasAlphaChannel()) {
        // Transparent parts show the back colour.
        QImage flat(picture.size(), ImageFormat);
        flat.fill(toQRgb(m_backColour));
        QPainter painter(&flat);
        painter.drawImage(0, 0, picture);
        painter.end();
        m_picture = std::make_unique<StoredPicture>(StoredPicture::of(flat));
    } else {
        m_picture = std::make_unique<StoredPicture>(StoredPicture::of(picture));
    }
    m_hasPicture = true;
    const bool indexed = m_depthRule == PixelDepth::Automatic && m_picture->fewColours;
    m_paletteSize = 0;
    takeSize(QSize(m_picture->width, m_picture->height), false, indexed);
}

void Canvas::loadPicture(const QByteArray &encoded)
{
    QImage picture;
    if (!picture.loadFromData(encoded))
        raiseError(err::InvalidPicture);
    loadPicture(picture);
}

void Canvas::setPixelDepth(PixelDepth depth)
{
    m_depthRule = depth;
    if (depth == PixelDepth::Full)
        toFullDepth();
}

std::size_t Canvas::pixelBytes() const
{
    return static_cast<std::size_t>(m_seen.sizeInBytes()) + m_kept->bytes() + (m_picture ? m_picture->bytes() : 0);
}

QImage Canvas::seenImage() const
{
    if (m_seenBits || m_seen.isNull())
        return m_seen.copy();
    QImage image(m_seen.size(), ImageFormat);
    for (int y = 0; y < m_height; ++y)
        rgbRow(y, 0, m_width, reinterpret_cast<std::uint32_t *>(image.scanLine(y)));
    return image;
}

QImage Canvas::persistentImage() const
{
    QImage image = seenImage();
    const KeptTiles &kept = *m_kept;
    for (std::size_t at = 0; at < kept.tiles.size(); ++at) {
        const int tile = kept.tiles[at];
        const int left = (tile % kept.columns) * KeptSide, top = (tile / kept.columns) * KeptSide;
        const int width = std::min(KeptSide, m_width - left), height = std::min(KeptSide, m_height - top);
        for (int r = 0; r < height; ++r) {
            auto *to = reinterpret_cast<std::uint32_t *>(image.scanLine(top + r)) + left;
            for (int c = 0; c < width; ++c) {
                const int i = r * KeptSide + c;
                to[c] = m_seenBits ? kept.pixels<std::uint32_t>(static_cast<std::int32_t>(at))[i]
                                   : m_palette[kept.pixels<std::uint8_t>(static_cast<std::int32_t>(at))[i]];
            }
        }
    }
    return image;
}

void Canvas::copySeen(QImage &to, const QRect &rect, const QPoint &at) const
{
    const QRect r = rect & this->rect() & to.rect().translated(rect.topLeft() - at);
    for (int y = r.top(); y <= r.bottom(); ++y)
        rgbRow(y, r.left(), r.width(),
               reinterpret_cast<std::uint32_t *>(to.scanLine(y - rect.top() + at.y())) + (r.left() - rect.left() + at.x()));
}

// ---- figures ----

void Canvas::inkFor(Ink &ink, QRgb outline, const QRgb *fill)
{
    ink.op = rasterOp(m_drawMode);
    ink.outline = outline;
    ink.fill = fill ? *fill : 0;
    if (m_seenIndex)
        indexedInk(ink, outline, fill);
}

// The result of the operation on each colour of the table, as indices.
void Canvas::indexedInk(Ink &ink, QRgb outline, const QRgb *fill)
{
    const int count = m_paletteSize;
    std::vector<QRgb> results;
    const bool copy = ink.op == raster::RasterOp::Copy;
    const QRgb pens[2] = {outline, ink.fill};
    const int pensUsed = fill ? 2 : 1;
    for (int p = 0; p < pensUsed; ++p) {
        if (copy)
            results.push_back(applied(ink.op, 0, pens[p]));
        else
            for (int i = 0; i < count; ++i)
                results.push_back(applied(ink.op, m_palette[static_cast<std::size_t>(i)], pens[p]));
    }
    if (!ensureColours(results.data(), static_cast<int>(results.size())))
        return;
    std::array<std::uint8_t, 256> *maps[2] = {&ink.outlineMap, &ink.fillMap};
    for (int p = 0; p < pensUsed; ++p) {
        std::array<std::uint8_t, 256> &map = *maps[p];
        for (int i = 0; i < 256; ++i)
            map[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
        if (copy) {
            map.fill(static_cast<std::uint8_t>(paletteIndex(results[static_cast<std::size_t>(p)])));
            continue;
        }
        for (int i = 0; i < count; ++i)
            map[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(paletteIndex(results[static_cast<std::size_t>(p * count + i)]));
    }
}

template <class Figure>
void Canvas::paint(const QRect &bounds, const Ink &ink, Figure &&figure)
{
    if (m_seenIndex) {
        paintWith(bounds, Ops8{ink.outlineMap.data(), ink.fillMap.data()}, m_seenIndex, figure);
        return;
    }
    switch (ink.op) {
    case raster::RasterOp::Copy:
        paintWith(bounds, Ops32<raster::RasterOp::Copy>{ink.outline, ink.fill}, m_seenBits, figure);
        break;
    case raster::RasterOp::Xor:
        paintWith(bounds, Ops32<raster::RasterOp::Xor>{ink.outline, ink.fill}, m_seenBits, figure);
        break;
    case raster::RasterOp::MaskNot:
        paintWith(bounds, Ops32<raster::RasterOp::MaskNot>{ink.outline, ink.fill}, m_seenBits, figure);
        break;
    }
}

template <class Pixel, class Ops, class Figure>
void Canvas::paintWith(const QRect &bounds, const Ops &ops, Pixel *bits, Figure &figure)
{
    const SeenSink<Pixel, Ops> seen{bits, m_stride, ops};
    if (m_autoRedraw) {
        if (m_kept->tiles.empty())
            figure(seen);
        else
            figure(PersistentSink<Pixel, Ops>{*m_kept, seen});
    } else if (keepUnder(bounds)) {
        figure(seen);
    } else {
        figure(TemporarySink<Pixel, Ops>{*this, *m_kept, seen});
    }
}

void Canvas::drawLine(double x1, double y1, double x2, double y2)
{
    drawLine(x1, y1, x2, y2, m_foreColour);
}

void Canvas::drawLine(double x1, double y1, double x2, double y2, ColourValue colour)
{
    requireFinite(x1, y1);
    requireFinite(x2, y2);
    const int px0 = pixelIndexX(x1), py0 = pixelIndexY(y1);
    const int px1 = pixelIndexX(x2), py1 = pixelIndexY(y2);
    m_currentX = x2;
    m_currentY = y2;
    const QRect bounds = raster::intersection(raster::lineBounds(px0, py0, px1, py1, m_drawWidth), rect());
    if (bounds.isEmpty())
        return;
    Ink ink;
    inkFor(ink, toQRgb(colour), nullptr);
    const int width = m_drawWidth;
    const bool dotted = m_drawStyle == DrawStyle::Dotted;
    paint(bounds, ink, [&](const auto &sink) { raster::lineSpans(bounds, px0, py0, px1, py1, width, dotted, sink); });
    lineChanged(px0, py0, px1, py1, m_drawWidth, bounds);
}

void Canvas::drawCircle(double x, double y, double radius)
{
    drawCircle(x, y, radius, m_foreColour);
}

void Canvas::drawCircle(double x, double y, double radius, ColourValue outline)
{
    requireFinite(x, y);
    requireFinite(radius, 0.0);
    if (radius < 0.0)
        raiseError(err::InvalidProcedureCall);
    m_currentX = x;
    m_currentY = y;
    const int cx = pixelIndexX(x), cy = pixelIndexY(y);
    const double pixels = std::min(std::abs(radius * m_pixelsPerUnitX), double(raster::CoordinateLimit));
    const int r = static_cast<int>(std::lround(pixels));
    const QRect bounds = raster::intersection(raster::circleBounds(cx, cy, r, m_drawWidth), rect());
    if (bounds.isEmpty())
        return;
    const QRgb fill = toQRgb(m_fillColour);
    const bool filled = m_fillStyle == FillStyle::Solid;
    Ink ink;
    inkFor(ink, toQRgb(outline), filled ? &fill : nullptr);
    const int width = m_drawWidth;
    paint(bounds, ink, [&](const auto &sink) { raster::circleSpans(bounds, cx, cy, r, width, filled, sink); });
    changed(bounds);
}

void Canvas::drawPoint(double x, double y)
{
    drawPoint(x, y, m_foreColour);
}

void Canvas::drawPoint(double x, double y, ColourValue colour)
{
    requireFinite(x, y);
    m_currentX = x;
    m_currentY = y;
    const int px = pixelIndexX(x), py = pixelIndexY(y);
    const QRect bounds = raster::intersection(raster::blockBounds(px, py, m_drawWidth), rect());
    if (bounds.isEmpty())
        return;
    Ink ink;
    inkFor(ink, toQRgb(colour), nullptr);
    const int width = m_drawWidth;
    paint(bounds, ink, [&](const auto &sink) { raster::blockSpans(bounds, px, py, width, sink); });
    changed(bounds);
}

void Canvas::printText(const QString &text)
{
    requireFinite(m_currentX, m_currentY);
    QFont plain = m_font;
    plain.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics metrics(plain);
    const int lineHeight = metrics.height();
    const int left = pixelIndexX(m_currentX);
    int top = pixelIndexY(m_currentY);
    const QStringList lines = QString(text).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));

    for (const QString &line : lines) {
        // Glyphs may reach out of their advance box; a margin of one line height holds them.
        const int margin = lineHeight;
        const QSize need(metrics.horizontalAdvance(line) + 2 * margin, lineHeight);
        if (m_textScratch.width() < need.width() || m_textScratch.height() < need.height())
            m_textScratch = QImage(need.expandedTo(m_textScratch.size()), ImageFormat);
        m_textScratch.fill(Qt::black);
        QPainter painter(&m_textScratch);
        painter.setFont(plain);
        painter.setPen(Qt::white);
        painter.drawText(margin, metrics.ascent(), line);
        painter.end();

        const int originX = left - margin;
        const QRect area = QRect(originX, top, need.width(), need.height()) & rect();
        if (!area.isEmpty()) {
            // Text is copy pen, whatever the draw mode.
            const DrawMode mode = m_drawMode;
            m_drawMode = DrawMode::CopyPen;
            Ink ink;
            inkFor(ink, toQRgb(m_foreColour), nullptr);
            m_drawMode = mode;
            QRect touched;
            paint(area, ink, [&](const auto &sink) {
                for (int y = area.top(); y <= area.bottom(); ++y) {
                    const auto *from = reinterpret_cast<const std::uint32_t *>(m_textScratch.constScanLine(y - top));
                    for (int x = area.left(); x <= area.right(); ++x) {
                        if ((from[x - originX] & 0xFFu) < 0x80u)
                            continue;
                        int end = x;
                        while (end < area.right() && (from[end + 1 - originX] & 0xFFu) >= 0x80u)
                            ++end;
                        sink.row(y, x, end, raster::Part::Outline);
                        touched |= QRect(x, y, end - x + 1, 1);
                        x = end;
                    }
                }
            });
            changed(touched);
        }
        top += lineHeight;
    }
    m_currentX = m_scaleLeft;
    m_currentY += static_cast<double>(lines.size()) * lineHeight * unitsPerPixelY();
}

// ---- reports to the viewer ----

void Canvas::changed(const QRect &rect)
{
    if (!m_viewer)
        return;
    const QRect r = raster::intersection(rect, this->rect());
    if (!r.isEmpty())
        m_viewer->canvasChanged(r);
}

void Canvas::lineChanged(int x0, int y0, int x1, int y1, int width, const QRect &bounds)
{
    if (!m_viewer)
        return;
    if (bounds.width() <= WholeLineReport || bounds.height() <= WholeLineReport) {
        changed(bounds);
        return;
    }
    // Pieces each reported by its own bounding box: together they cover every pixel the line set.
    const int length = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    const int pieces = length / LinePiece + 1;
    const int margin = width / 2 + 1;
    int ax = x0, ay = y0;
    for (int i = 1; i <= pieces; ++i) {
        const int bx = x0 + static_cast<int>(static_cast<long long>(x1 - x0) * i / pieces);
        const int by = y0 + static_cast<int>(static_cast<long long>(y1 - y0) * i / pieces);
        changed(QRect(QPoint(std::min(ax, bx) - margin, std::min(ay, by) - margin),
                      QPoint(std::max(ax, bx) + margin, std::max(ay, by) + margin)));
        ax = bx;
        ay = by;
    }
}

} // namespace platform
