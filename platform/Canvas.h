#pragma once
// A picture to draw on, without any window: a user scale in the programs' units, a pen state,
// a persistent image under what is seen, an optional loaded picture (a chart), exact figures,
// printed text and pixel reads. A widget shows it (widgets/DrawingSurface.h); code that draws on
// a Canvas runs as well where there is no window at all.
//
// Two images of the canvas's size: the persistent image and the seen image. With auto-redraw on,
// a drawing goes into both; with it off, into the seen image only (the temporary layer).
// refresh() makes the seen image the persistent one again. clear() with auto-redraw on puts the
// persistent image back to the loaded picture (or the back colour) and shows it; with it off it
// removes only the temporary drawing. Reads come from the seen image. On a resize what fits of
// the drawing stays at the top-left.
//
// Memory: only the seen image is held whole. The persistent image is held as the tiles of it
// that temporary drawing covered (the rest is the seen image), so refresh() and clear() without
// auto-redraw put back, and report, only those. The loaded picture is held as runs of equal
// pixels. A canvas showing a loaded picture of few colours holds its pixels at 8 bits, as
// indices into a colour table that grows with what is drawn, and goes over to 32 bits by itself
// should the drawing need more than 256 colours (PixelDepth). Every pixel drawn and read is the
// same at either depth.
//
// Pixel mapping: user point (x, y) lies at pixel position ((x - left) * W / width,
// (y - top) * H / height) for a W x H pixel canvas, and falls in the pixel whose index is the
// floor of that position. Drawing and reading use the same rule, so a point drawn at (x, y) is
// read back at (x, y). Until a scale is set the scale is the pixels themselves and follows the
// size; once set it stays when the canvas is resized and the mapping follows the new size.
//
// Figures are exact (PixelRaster.h): a point of draw width w is a w x w block; a line of width w
// is that block moved along the line's pixel path (square ends); dotted is 2 pixels on, 2 off,
// for width-1 lines only (wider dotted lines are solid); a circle's radius is in units of the
// horizontal scale, rounded to whole pixels; its ring is draw width thick, centred on the radius;
// circles are always solid. Text is printed in the fore colour on a transparent background,
// without antialiasing, and always as copy pen.
//
// The canvas tells the one that shows it (its CanvasViewer) which pixels each call changed and
// when it took a new size, nothing more: what is on a screen, and when, is the viewer's business.

#include "platform/Colour.h"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

class QByteArray;
class QString;

namespace platform {

enum class DrawMode {
    CopyPen,      // the pen colour
    XorPen,       // surface XOR pen: the same drawing twice restores the surface
    MaskNotPen,   // surface AND NOT pen, bit by bit
};
enum class DrawStyle { Solid, Dotted };
enum class FillStyle { Solid, Transparent };

// How a canvas may hold its pixels: Automatic takes 8 bits a pixel for a loaded picture of few
// colours, Full always 32.
enum class PixelDepth { Automatic, Full };

// colourAt() of a point outside the picture (the -1 of a 32-bit colour value).
constexpr ColourValue NoColour = 0xFFFFFFFFu;

// What a canvas tells the one that shows it, from inside the canvas's own calls.
class CanvasViewer {
public:
    // These pixels of the seen image changed (a rectangle inside the canvas). A long slanted line
    // and a large ring come as several small rectangles along them, so that their union stays
    // close to their pixels.
    virtual void canvasChanged(const QRect &pixels) = 0;
    // The canvas took this size: the one given to resize(), or a loaded picture's. The whole of
    // it is reported changed after this.
    virtual void canvasResized(const QSize &size) = 0;

protected:
    ~CanvasViewer() = default;
};

class Canvas {
public:
    Canvas();   // 0 x 0 pixels, white, until resized or given a picture
    ~Canvas();
    Canvas(const Canvas &) = delete;
    Canvas &operator=(const Canvas &) = delete;

    // The viewer told of changes, or none (nullptr). It must outlive the canvas or be unset first.
    void setViewer(CanvasViewer *viewer) { m_viewer = viewer; }

    // Size in pixels; negative extents count as 0.
    void resize(const QSize &size);
    void resize(int width, int height) { resize(QSize(width, height)); }
    QSize size() const { return QSize(m_width, m_height); }
    int width() const { return m_width; }
    int height() const { return m_height; }
    QRect rect() const { return QRect(0, 0, m_width, m_height); }

    // User scale. A zero or non-finite width or height is refused (error 380).
    void setScale(double left, double top, double width, double height);
    void setScaleLeft(double left);
    void setScaleTop(double top);
    void setScaleWidth(double width);
    void setScaleHeight(double height);
    double scaleLeft() const { return m_scaleLeft; }
    double scaleTop() const { return m_scaleTop; }
    double scaleWidth() const { return m_scaleWidth; }
    double scaleHeight() const { return m_scaleHeight; }

    // Conversions between the user scale and pixels.
    double toPixelX(double x) const { return (x - m_scaleLeft) * m_pixelsPerUnitX; }
    double toPixelY(double y) const { return (y - m_scaleTop) * m_pixelsPerUnitY; }
    QPoint pixelAt(double x, double y) const;   // the pixel the point falls in
    QPointF toScale(const QPointF &pixelPosition) const;
    QPointF pixelCentre(const QPoint &pixel) const;   // the user point at a pixel's centre
    double unitsPerPixelX() const;                    // signed, as the scale runs
    double unitsPerPixelY() const;                    // negative with north at the top

    // Pen state. Draw width is 1 to 32767 pixels (error 380 otherwise).
    void setDrawWidth(int pixels);
    int drawWidth() const { return m_drawWidth; }
    void setDrawMode(DrawMode mode) { m_drawMode = mode; }
    DrawMode drawMode() const { return m_drawMode; }
    void setDrawStyle(DrawStyle style) { m_drawStyle = style; }
    DrawStyle drawStyle() const { return m_drawStyle; }
    void setForeColour(ColourValue colour) { m_foreColour = colour & 0xFFFFFFu; }
    ColourValue foreColour() const { return m_foreColour; }
    void setFillColour(ColourValue colour) { m_fillColour = colour & 0xFFFFFFu; }
    ColourValue fillColour() const { return m_fillColour; }
    void setFillStyle(FillStyle style) { m_fillStyle = style; }
    FillStyle fillStyle() const { return m_fillStyle; }
    // Setting the back colour erases the drawing (persistent and temporary); the picture stays.
    void setBackColour(ColourValue colour);
    ColourValue backColour() const { return m_backColour; }

    // The text position, in the user scale.
    void setCurrentX(double x) { m_currentX = x; }
    void setCurrentY(double y) { m_currentY = y; }
    double currentX() const { return m_currentX; }
    double currentY() const { return m_currentY; }

    // The font of printed text and of its line height (the application's font until set).
    void setFont(const QFont &font) { m_font = font; }
    const QFont &font() const { return m_font; }

    // Persistent image and temporary layer.
    void setAutoRedraw(bool on) { m_autoRedraw = on; }
    bool autoRedraw() const { return m_autoRedraw; }
    void clear();   // also puts the text position at the scale's top-left
    void refresh();

    // Loaded picture: the canvas takes its size and shows it with no drawing on it.
    // Encoded bytes (GIF, PNG, ...) that do not decode are refused (error 481).
    void loadPicture(const QImage &picture);
    void loadPicture(const QByteArray &encoded);
    bool hasPicture() const { return m_hasPicture; }

    // Automatic until set. Full takes 32 bits now; Automatic takes effect at the next picture.
    void setPixelDepth(PixelDepth depth);
    PixelDepth pixelDepth() const { return m_depthRule; }
    int bitsPerPixel() const { return m_seenIndex ? 8 : 32; }
    // Bytes held for pixels: the seen image, the persistent tiles and the loaded picture.
    std::size_t pixelBytes() const;

    // The seen colour at a user point, or NoColour outside the picture. Allocation-free.
    ColourValue colourAt(double x, double y) const;
    // Copies of the two images (Format_RGB32).
    QImage seenImage() const;
    QImage persistentImage() const;
    // The seen image itself, for a viewer to paint from without a copy: Format_RGB32, or
    // Format_Indexed8 with its colour table at 8 bits a pixel. Drawing changes it in place and a
    // resize or a new colour may replace it: take a copy (seenImage()) to keep what it shows.
    const QImage &seenPixels() const { return m_seen; }
    // Copies the seen pixels of rect into a Format_RGB32 image of the canvas's size, or with the
    // rectangle's top-left at `at` of a smaller one.
    void copySeen(QImage &to, const QRect &rect) const { copySeen(to, rect, rect.topLeft()); }
    void copySeen(QImage &to, const QRect &rect, const QPoint &at) const;

    // Figures in the pen state; a non-finite coordinate is an overflow (error 6), a negative
    // radius an invalid call (error 5). Each leaves the text position at its end point
    // (line), centre (circle) or point.
    void drawLine(double x1, double y1, double x2, double y2);
    void drawLine(double x1, double y1, double x2, double y2, ColourValue colour);
    void drawCircle(double x, double y, double radius);
    void drawCircle(double x, double y, double radius, ColourValue outline);
    void drawPoint(double x, double y);
    void drawPoint(double x, double y, ColourValue colour);
    // Prints at the text position, each line break starting a new line at the same left edge;
    // afterwards the text position is at the scale's left edge, one line lower.
    void printText(const QString &text);

private:
    struct Ink;
    struct KeptTiles;
    struct StoredPicture;
    template <class Pixel, class Ops>
    struct SeenSink;
    template <class Pixel, class Ops>
    struct TemporarySink;
    template <class Pixel, class Ops>
    struct PersistentSink;

    void takeSize(const QSize &size, bool keepDrawing, bool indexed);
    void fillBase();
    void restoreKept();
    void keepTile(int tile);
    void copyTile(int tile);
    bool keepUnder(const QRect &rect);
    void adoptSeen(QImage seen);
    bool ensureColours(const QRgb *colours, int count);
    int paletteIndex(QRgb value) const;
    void toFullDepth();
    void rgbRow(int y, int x, int count, std::uint32_t *to) const;
    void inkFor(Ink &ink, QRgb outline, const QRgb *fill);
    void indexedInk(Ink &ink, QRgb outline, const QRgb *fill);
    template <class Figure>
    void paint(const QRect &bounds, const Ink &ink, Figure &&figure);
    template <class Pixel, class Ops, class Figure>
    void paintWith(const QRect &bounds, const Ops &ops, Pixel *bits, Figure &figure);
    void updateMapping();
    void changed(const QRect &rect);
    void lineChanged(int x0, int y0, int x1, int y1, int width, const QRect &bounds);
    void ringChanged(int cx, int cy, int r, int width, const QRect &bounds);
    int pixelIndexX(double x) const;
    int pixelIndexY(double y) const;

    // What is seen: Format_RGB32 (m_seenBits), or Format_Indexed8 (m_seenIndex) over m_palette.
    QImage m_seen;
    std::uint32_t *m_seenBits = nullptr;
    std::uint8_t *m_seenIndex = nullptr;
    std::array<QRgb, 256> m_palette{};
    int m_paletteSize = 0;
    PixelDepth m_depthRule = PixelDepth::Automatic;
    std::unique_ptr<KeptTiles> m_kept;   // the persistent image where it differs
    std::unique_ptr<StoredPicture> m_picture;
    bool m_hasPicture = false;
    QImage m_textScratch;   // text rendered before it is laid onto the images
    int m_stride = 0;       // pixels from one row of m_seen to the next
    int m_width = 0;
    int m_height = 0;
    double m_widthF = 0.0;
    double m_heightF = 0.0;

    bool m_userScale = false;
    double m_scaleLeft = 0.0;
    double m_scaleTop = 0.0;
    double m_scaleWidth = 1.0;   // the pixel width until a scale is set
    double m_scaleHeight = 1.0;
    double m_pixelsPerUnitX = 0.0;
    double m_pixelsPerUnitY = 0.0;

    int m_drawWidth = 1;
    DrawMode m_drawMode = DrawMode::CopyPen;
    DrawStyle m_drawStyle = DrawStyle::Solid;
    ColourValue m_foreColour = colour::Black;
    ColourValue m_fillColour = colour::Black;
    FillStyle m_fillStyle = FillStyle::Transparent;
    ColourValue m_backColour = colour::White;
    double m_currentX = 0.0;
    double m_currentY = 0.0;
    bool m_autoRedraw = false;
    QFont m_font;

    CanvasViewer *m_viewer = nullptr;
};

inline ColourValue Canvas::colourAt(double x, double y) const
{
    const double px = (x - m_scaleLeft) * m_pixelsPerUnitX;
    const double py = (y - m_scaleTop) * m_pixelsPerUnitY;
    if (!(px >= 0.0 && py >= 0.0 && px < m_widthF && py < m_heightF))
        return NoColour;
    const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(static_cast<int>(py)) * m_stride + static_cast<int>(px);
    return fromQRgb(m_seenIndex ? m_palette[m_seenIndex[at]] : m_seenBits[at]);
}

}   // namespace platform
