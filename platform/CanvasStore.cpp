#include "platform/CanvasStore.h"

#include "platform/RuntimeError.h"

#include <QByteArray>
#include <QPainter>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace platform {

namespace {

// A loaded picture of at most this many colours is held at 8 bits a pixel; the rest of the
// table is left for what is drawn.
constexpr int FewColours = 128;
// Pictures are read in bands of this many rows: one of few colours is never converted whole.
constexpr int PictureBand = 64;

}   // namespace

// ---- the parts of the canvas's pixel store ----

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
        for (std::uint32_t i = rowStart[static_cast<std::size_t>(y)]; i < rowStart[static_cast<std::size_t>(y) + 1];
             ++i) {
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
        const std::size_t plainBytes =
            static_cast<std::size_t>(stored.width) * static_cast<std::size_t>(stored.height) * 4;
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

// Made here, where every part of the pixel store is complete.
Canvas::Canvas() : m_kept(std::make_unique<KeptTiles>())
{
    updateMapping();
}

Canvas::~Canvas() = default;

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
        const auto *from = reinterpret_cast<const std::uint8_t *>(chunks8[at / TilesPerChunk].get())
                           + (at % TilesPerChunk) * tilePixels;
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
        std::memcpy(to + static_cast<std::ptrdiff_t>(r) * KeptSide * bytes,
                    from + static_cast<std::ptrdiff_t>(r) * m_stride * bytes, static_cast<std::size_t>(width * bytes));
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
    const auto tx0 = static_cast<unsigned>(rect.left()) / KeptSide,
               tx1 = static_cast<unsigned>(rect.right()) / KeptSide;
    const auto ty0 = static_cast<unsigned>(rect.top()) / KeptSide,
               ty1 = static_cast<unsigned>(rect.bottom()) / KeptSide;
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
            std::memcpy(to + static_cast<std::ptrdiff_t>(r) * m_stride * bytes,
                        from + static_cast<std::ptrdiff_t>(r) * KeptSide * bytes,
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
                    m_seenIndex[static_cast<std::ptrdiff_t>(y) * m_stride + x] =
                        static_cast<std::uint8_t>(paletteIndex(row[x]));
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
                        differs = std::memcmp(oldSeen.constScanLine(y) + tile.left() * 4,
                                              oldPersistent.constScanLine(y) + tile.left() * 4,
                                              static_cast<std::size_t>(tile.width()) * 4)
                                  != 0;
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
               reinterpret_cast<std::uint32_t *>(to.scanLine(y - rect.top() + at.y()))
                   + (r.left() - rect.left() + at.x()));
}

}   // namespace platform
