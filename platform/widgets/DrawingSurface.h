#pragma once
// The picture area the windows draw into: a widget that shows a canvas (platform/Canvas.h: the
// scale, pen, images, loaded picture, figures and pixel reads), passes the mouse on in the
// canvas's scale, and holds the overlay controls (SurfaceOverlays.h) that lie above the picture.
//
// The canvas has the widget's size. It takes a new size at its first use through the widget
// after a change (a hidden widget is resized without an event): any of the calls below, canvas()
// included. A size the canvas takes of its own (a loaded picture's, or a resize of the canvas
// itself) becomes the widget's.
//
// The drawing calls below are the canvas's, on the canvas at the widget's size. The canvas's
// report of each change is kept as dirty tiles, which become one update() of the tiles touched
// at the next handling of events, but no sooner than 25 ms after the last time the surfaces
// showed their drawing (a change that comes sooner waits for a later one, or at most 50 ms):
// drawing that goes on shows when its drawer next yields, and adds no wakeups of its own. The
// paint event copies only the tiles from the seen image, composing in small bands where the
// overlays cross them or the canvas holds 8-bit pixels.

#include "platform/Canvas.h"
#include "platform/Colour.h"

#include <QImage>
#include <QPointF>
#include <QWidget>

#include <cstdint>
#include <vector>

class QByteArray;

namespace platform {

class SurfaceOverlay;
class SurfaceLabel;

// Mouse button codes and shift-key flags (summed) of the mouse signals.
namespace mouse {
constexpr int LeftButton = 1;
constexpr int RightButton = 2;
constexpr int MiddleButton = 4;
constexpr int ShiftKey = 1;
constexpr int CtrlKey = 2;
constexpr int AltKey = 4;
int buttonCode(Qt::MouseButton button);      // the button that changed
int buttonsCode(Qt::MouseButtons buttons);   // every button held, summed
int shiftCode(Qt::KeyboardModifiers modifiers);
}   // namespace mouse

class DrawingSurface : public QWidget, private CanvasViewer {
    Q_OBJECT

public:
    explicit DrawingSurface(QWidget *parent = nullptr);
    ~DrawingSurface() override;

    // The canvas shown, at the widget's size: for code that draws on a canvas wherever it lives.
    Canvas &canvas()
    {
        syncSize();
        return m_canvas;
    }
    const Canvas &canvas() const
    {
        syncSize();
        return m_canvas;
    }

    void setScale(double left, double top, double width, double height) { canvas().setScale(left, top, width, height); }
    void setScaleLeft(double left) { canvas().setScaleLeft(left); }
    void setScaleTop(double top) { canvas().setScaleTop(top); }
    void setScaleWidth(double width) { canvas().setScaleWidth(width); }
    void setScaleHeight(double height) { canvas().setScaleHeight(height); }
    double scaleLeft() const { return canvas().scaleLeft(); }
    double scaleTop() const { return canvas().scaleTop(); }
    double scaleWidth() const { return canvas().scaleWidth(); }
    double scaleHeight() const { return canvas().scaleHeight(); }

    double toPixelX(double x) const { return canvas().toPixelX(x); }
    double toPixelY(double y) const { return canvas().toPixelY(y); }
    QPoint pixelAt(double x, double y) const { return canvas().pixelAt(x, y); }
    QPointF toScale(const QPointF &pixelPosition) const { return canvas().toScale(pixelPosition); }
    QPointF pixelCentre(const QPoint &pixel) const { return canvas().pixelCentre(pixel); }
    double unitsPerPixelX() const { return canvas().unitsPerPixelX(); }
    double unitsPerPixelY() const { return canvas().unitsPerPixelY(); }

    void setDrawWidth(int pixels) { canvas().setDrawWidth(pixels); }
    int drawWidth() const { return canvas().drawWidth(); }
    void setDrawMode(DrawMode mode) { canvas().setDrawMode(mode); }
    DrawMode drawMode() const { return canvas().drawMode(); }
    void setDrawStyle(DrawStyle style) { canvas().setDrawStyle(style); }
    DrawStyle drawStyle() const { return canvas().drawStyle(); }
    void setForeColour(ColourValue colour) { canvas().setForeColour(colour); }
    ColourValue foreColour() const { return canvas().foreColour(); }
    void setFillColour(ColourValue colour) { canvas().setFillColour(colour); }
    ColourValue fillColour() const { return canvas().fillColour(); }
    void setFillStyle(FillStyle style) { canvas().setFillStyle(style); }
    FillStyle fillStyle() const { return canvas().fillStyle(); }
    void setBackColour(ColourValue colour) { canvas().setBackColour(colour); }
    ColourValue backColour() const { return canvas().backColour(); }

    void setCurrentX(double x) { canvas().setCurrentX(x); }
    void setCurrentY(double y) { canvas().setCurrentY(y); }
    double currentX() const { return canvas().currentX(); }
    double currentY() const { return canvas().currentY(); }

    void setAutoRedraw(bool on) { canvas().setAutoRedraw(on); }
    bool autoRedraw() const { return canvas().autoRedraw(); }
    void clear() { canvas().clear(); }
    void refresh() { canvas().refresh(); }

    // The widget takes the picture's size too.
    void loadPicture(const QImage &picture) { canvas().loadPicture(picture); }
    void loadPicture(const QByteArray &encoded) { canvas().loadPicture(encoded); }
    bool hasPicture() const { return canvas().hasPicture(); }

    ColourValue colourAt(double x, double y) const { return canvas().colourAt(x, y); }
    QImage seenImage() const { return canvas().seenImage(); }
    QImage persistentImage() const { return canvas().persistentImage(); }

    void drawLine(double x1, double y1, double x2, double y2) { canvas().drawLine(x1, y1, x2, y2); }
    void drawLine(double x1, double y1, double x2, double y2, ColourValue colour)
    {
        canvas().drawLine(x1, y1, x2, y2, colour);
    }
    void drawCircle(double x, double y, double radius) { canvas().drawCircle(x, y, radius); }
    void drawCircle(double x, double y, double radius, ColourValue outline)
    {
        canvas().drawCircle(x, y, radius, outline);
    }
    void drawPoint(double x, double y) { canvas().drawPoint(x, y); }
    void drawPoint(double x, double y, ColourValue colour) { canvas().drawPoint(x, y, colour); }
    // In the widget's font.
    void printText(const QString &text) { canvas().printText(text); }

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
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    friend class SurfaceOverlay;
    friend class SurfaceLabel;
    friend class SurfaceFlush;

    void syncSize() const
    {
        if (width() != m_canvas.width() || height() != m_canvas.height())
            m_canvas.resize(size());
    }
    void canvasChanged(const QRect &pixels) override;
    void canvasResized(const QSize &size) override;
    void markDirty(const QRect &rect);
    void flushDirty();
    void emitMouse(QMouseEvent *event, int kind);

    void registerOverlay(SurfaceOverlay *overlay);
    void unregisterOverlay(SurfaceOverlay *overlay);
    void registerLabel(SurfaceLabel *label);
    void unregisterLabel(SurfaceLabel *label);

    // Follows the widget's size also on reading (syncSize).
    mutable Canvas m_canvas;
    // A band of the seen image as Format_RGB32 with the overlays laid over it, for the paint
    // event; as wide as the widest part painted and a few rows high.
    QImage m_compose;
    // What needs repainting: a grid of dirty tiles within the bounding rectangle of the changes,
    // so that a long slanted line repaints the tiles it crosses, not its whole bounding box.
    QRect m_dirty;
    std::vector<std::uint8_t> m_dirtyTiles;
    int m_tileColumns = 0;
    int m_tileRows = 0;

    std::vector<SurfaceOverlay *> m_overlays;
    std::vector<SurfaceLabel *> m_labels;
};

}   // namespace platform
