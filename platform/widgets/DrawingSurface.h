#pragma once
// The picture area the windows draw into: a user scale in the programs' units, a pen state,
// a persistent image under what is seen, an optional loaded picture (a chart), pixel reads, and
// the overlay controls (SurfaceOverlays.h) that lie above the picture.
//
// Two images of the widget's size: the persistent image and the seen image. With auto-redraw on,
// a drawing goes into both; with it off, into the seen image only (the temporary layer).
// refresh() makes the seen image the persistent one again. clear() with auto-redraw on puts the
// persistent image back to the loaded picture (or the back colour) and shows it; with it off it
// removes only the temporary drawing. Reads come from the seen image.
//
// The images follow the widget's size at their first use after a change (a hidden widget is
// resized without an event): what fits of the drawing stays at the top-left.
//
// Pixel mapping: user point (x, y) lies at pixel position ((x - left) * W / width,
// (y - top) * H / height) for a W x H pixel surface, and falls in the pixel whose index is the
// floor of that position. Drawing and reading use the same rule, so a point drawn at (x, y) is
// read back at (x, y). Until a scale is set the scale is the pixels themselves and follows the
// size; once set it stays when the widget is resized and the mapping follows the new size.
//
// Figures are exact (PixelRaster.h): a point of draw width w is a w x w block; a line of width w
// is that block moved along the line's pixel path (square ends); dotted is 2 pixels on, 2 off,
// for width-1 lines only (wider dotted lines are solid); a circle's radius is in units of the
// horizontal scale, rounded to whole pixels; its ring is draw width thick, centred on the radius;
// circles are always solid. Text is printed in the fore colour on a transparent background,
// without antialiasing, and always as copy pen.

#include "platform/Colour.h"

#include <QBasicTimer>
#include <QImage>
#include <QPointF>
#include <QWidget>

#include <cstdint>
#include <vector>

class QByteArray;

namespace platform {

class SurfaceOverlay;
class SurfaceLabel;

enum class DrawMode {
    CopyPen,      // the pen colour
    XorPen,       // surface XOR pen: the same drawing twice restores the surface
    MaskNotPen,   // surface AND NOT pen, bit by bit
};
enum class DrawStyle { Solid, Dotted };
enum class FillStyle { Solid, Transparent };

// colourAt() of a point outside the picture (the -1 of a 32-bit colour value).
constexpr ColourValue NoColour = 0xFFFFFFFFu;

// Mouse button codes and shift-key flags (summed) of the mouse signals.
namespace mouse {
constexpr int LeftButton = 1;
constexpr int RightButton = 2;
constexpr int MiddleButton = 4;
constexpr int ShiftKey = 1;
constexpr int CtrlKey = 2;
constexpr int AltKey = 4;
int buttonCode(Qt::MouseButton button);        // the button that changed
int buttonsCode(Qt::MouseButtons buttons);     // every button held, summed
int shiftCode(Qt::KeyboardModifiers modifiers);
} // namespace mouse

class DrawingSurface : public QWidget {
    Q_OBJECT

public:
    explicit DrawingSurface(QWidget *parent = nullptr);
    ~DrawingSurface() override;

    // User scale. A zero or non-finite width or height is refused (error 380).
    void setScale(double left, double top, double width, double height);
    void setScaleLeft(double left);
    void setScaleTop(double top);
    void setScaleWidth(double width);
    void setScaleHeight(double height);
    double scaleLeft() const { return m_scaleLeft; }
    double scaleTop() const { return m_scaleTop; }
    double scaleWidth() const { syncSize(); return m_scaleWidth; }
    double scaleHeight() const { syncSize(); return m_scaleHeight; }

    // Conversions between the user scale and widget pixels.
    double toPixelX(double x) const { syncSize(); return (x - m_scaleLeft) * m_pixelsPerUnitX; }
    double toPixelY(double y) const { syncSize(); return (y - m_scaleTop) * m_pixelsPerUnitY; }
    QPoint pixelAt(double x, double y) const;         // the pixel the point falls in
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

    // Persistent image and temporary layer.
    void setAutoRedraw(bool on) { m_autoRedraw = on; }
    bool autoRedraw() const { return m_autoRedraw; }
    void clear();     // also puts the text position at the scale's top-left
    void refresh();

    // Loaded picture: the surface takes its size and shows it with no drawing on it.
    // Encoded bytes (GIF, PNG, ...) that do not decode are refused (error 481).
    void loadPicture(const QImage &picture);
    void loadPicture(const QByteArray &encoded);
    bool hasPicture() const { return !m_picture.isNull(); }

    // The seen colour at a user point, or NoColour outside the picture. Allocation-free.
    ColourValue colourAt(double x, double y) const;
    // Copies of the two images (Format_RGB32).
    QImage seenImage() const { syncSize(); return m_seen.copy(); }
    QImage persistentImage() const { syncSize(); return m_persistent.copy(); }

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

signals:
    // Button: the one that changed (move: every button held); shift: ShiftKey, CtrlKey, AltKey
    // summed; the point is the pressed pixel's centre in the user scale.
    void mousePressed(int button, int shift, double x, double y);
    void mouseMoved(int buttons, int shift, double x, double y);
    void mouseReleased(int button, int shift, double x, double y);
    void resized();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    friend class SurfaceOverlay;
    friend class SurfaceLabel;

    void syncSize() const
    {
        if (width() != m_imageWidth || height() != m_imageHeight)
            adaptToSize(size(), true);
    }
    void adaptToSize(const QSize &size, bool keepDrawing) const;
    void fillBase(QImage &image) const;
    void copySeenFromPersistent();
    void updateMapping() const;
    void relayoutOverlays() const;
    void markDirty(const QRect &rect) const;
    void markLineDirty(int x0, int y0, int x1, int y1, int width, const QRect &bounds) const;
    int pixelIndexX(double x) const;
    int pixelIndexY(double y) const;
    QRect imageRect() const { return QRect(0, 0, m_imageWidth, m_imageHeight); }
    void emitMouse(QMouseEvent *event, int kind);

    void registerOverlay(SurfaceOverlay *overlay);
    void unregisterOverlay(SurfaceOverlay *overlay);
    void registerLabel(SurfaceLabel *label);
    void unregisterLabel(SurfaceLabel *label);

    // Size-dependent state: follows the widget's size also on reading (syncSize).
    mutable QImage m_persistent;
    mutable QImage m_seen;
    mutable QImage m_compose;   // seen image plus overlays, for the paint event
    mutable std::uint32_t *m_persistentBits = nullptr;
    mutable std::uint32_t *m_seenBits = nullptr;
    mutable int m_stride = 0;
    mutable int m_imageWidth = 0;
    mutable int m_imageHeight = 0;
    mutable double m_imageWidthF = 0.0;
    mutable double m_imageHeightF = 0.0;
    mutable double m_scaleWidth = 1.0;    // the pixel width until a scale is set
    mutable double m_scaleHeight = 1.0;
    mutable double m_pixelsPerUnitX = 0.0;
    mutable double m_pixelsPerUnitY = 0.0;
    // What needs repainting: a grid of dirty tiles within the bounding rectangle of the changes,
    // so that a long slanted line repaints the tiles it crosses, not its whole bounding box.
    mutable QRect m_dirty;
    mutable std::vector<std::uint8_t> m_dirtyTiles;
    mutable int m_tileColumns = 0;
    mutable int m_tileRows = 0;
    mutable QBasicTimer m_flushTimer;

    QImage m_picture;
    QImage m_textScratch;   // text rendered before it is laid onto the images
    bool m_userScale = false;
    double m_scaleLeft = 0.0;
    double m_scaleTop = 0.0;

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

    std::vector<SurfaceOverlay *> m_overlays;
    std::vector<SurfaceLabel *> m_labels;
};

inline ColourValue DrawingSurface::colourAt(double x, double y) const
{
    syncSize();
    const double px = (x - m_scaleLeft) * m_pixelsPerUnitX;
    const double py = (y - m_scaleTop) * m_pixelsPerUnitY;
    if (!(px >= 0.0 && py >= 0.0 && px < m_imageWidthF && py < m_imageHeightF))
        return NoColour;
    return fromQRgb(m_seenBits[static_cast<std::ptrdiff_t>(static_cast<int>(py)) * m_stride + static_cast<int>(px)]);
}

} // namespace platform
