#pragma once
// Controls that lie above a drawing surface's picture and are placed in its user scale: line
// controls, circle shapes and labels. They never touch the surface's images: moving one shows
// the picture under its old place again. Each is created as a child of its surface, which owns
// it (delete it to remove it). Like the controls of the old run-time, it is placed in the scale
// but keeps its place on the screen: a later change of the surface's scale or size leaves it
// where it is, and its coordinates then read back in the new scale.
//
// Lines and shapes are drawn by the surface's rasteriser (PixelRaster.h) over the seen image,
// with the same pixel rules as the surface's own figures; labels are child widgets on top.
// Widths and heights in scale units are magnitudes, measured right and down from left/top.

#include "platform/Colour.h"
#include "platform/widgets/DrawingSurface.h"
#include "platform/PixelRaster.h"

#include <QObject>
#include <QRect>
#include <QString>
#include <QWidget>

namespace platform {

class SurfaceOverlay : public QObject {
    Q_OBJECT

public:
    ~SurfaceOverlay() override;

    void setVisible(bool visible);
    bool isVisible() const { return m_visible; }

protected:
    explicit SurfaceOverlay(DrawingSurface *surface);

    DrawingSurface *surface() const { return m_surface; }
    // Recomputes the pixel geometry and shows the change.
    void changed();

private:
    friend class DrawingSurface;

    virtual void computePixels() = 0;
    virtual QRect pixelBounds() const = 0;
    virtual void paint(const raster::Target &target) const = 0;

    DrawingSurface *m_surface;
    bool m_visible = true;
    QRect m_shownBounds;   // what the surface shows of it now
};

// A straight line between two points of the scale.
class SurfaceLine : public SurfaceOverlay {
    Q_OBJECT

public:
    explicit SurfaceLine(DrawingSurface *surface);

    void setEnds(double x1, double y1, double x2, double y2);
    double x1() const;
    double y1() const;
    double x2() const;
    double y2() const;
    void setBorderWidth(int pixels);   // 1 to 32767 (error 380 otherwise)
    int borderWidth() const { return m_borderWidth; }
    void setBorderColour(ColourValue colour);
    ColourValue borderColour() const { return m_borderColour; }

private:
    void computePixels() override;
    QRect pixelBounds() const override;
    void paint(const raster::Target &target) const override;

    QPointF m_end1, m_end2;   // pixel positions
    int m_borderWidth = 1;
    ColourValue m_borderColour = colour::Black;
    QPoint m_from, m_to;
};

// A circle inscribed in a box of the scale: centred in the box, its diameter the box's smaller
// side; drawn as the surface's own circle of that centre and radius.
class SurfaceShape : public SurfaceOverlay {
    Q_OBJECT

public:
    explicit SurfaceShape(DrawingSurface *surface);

    // Width and height are not negative (error 380 otherwise).
    void setBounds(double left, double top, double width, double height);
    double left() const;
    double top() const;
    double width() const;
    double height() const;
    void setBorderWidth(int pixels);   // 1 to 32767
    int borderWidth() const { return m_borderWidth; }
    void setBorderColour(ColourValue colour);
    ColourValue borderColour() const { return m_borderColour; }
    void setFillColour(ColourValue colour);
    ColourValue fillColour() const { return m_fillColour; }
    void setFillStyle(FillStyle style);
    FillStyle fillStyle() const { return m_fillStyle; }

private:
    void computePixels() override;
    QRect pixelBounds() const override;
    void paint(const raster::Target &target) const override;

    QRectF m_box;   // in pixels
    int m_borderWidth = 1;
    ColourValue m_borderColour = colour::Black;
    ColourValue m_fillColour = colour::Black;
    FillStyle m_fillStyle = FillStyle::Transparent;
    QPoint m_centre;
    int m_radius = 0;
};

// A caption whose top-left corner is placed in the scale; sized to its text in its font,
// without antialiasing. Transparent until given a back colour. Shown from the start, as a
// child widget of the surface (hide()/show()/isHidden() as for any widget).
class SurfaceLabel : public QWidget {
    Q_OBJECT

public:
    explicit SurfaceLabel(DrawingSurface *surface, const QString &text = QString());
    ~SurfaceLabel() override;

    void setText(const QString &text);
    const QString &text() const { return m_text; }
    void setPosition(double left, double top);
    void setLeft(double left) { setPosition(left, top()); }
    void setTop(double top) { setPosition(left(), top); }
    double left() const;
    double top() const;
    // Size in the surface's scale units.
    double widthInScale() const;
    double heightInScale() const;

    void setForeColour(ColourValue colour);
    ColourValue foreColour() const { return m_foreColour; }
    void setBackColour(ColourValue colour);   // makes the label opaque
    void setTransparent(bool transparent);
    bool isTransparent() const { return m_transparent; }
    ColourValue backColour() const { return m_backColour; }

    QSize sizeHint() const override;

signals:
    // Button and shift codes as DrawingSurface's; the point in the surface's scale.
    void mousePressed(int button, int shift, double x, double y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    friend class DrawingSurface;

    void place();
    QFont plainFont() const;

    DrawingSurface *m_surface;
    QString m_text;
    QPointF m_position;   // in pixels
    ColourValue m_foreColour = colour::Black;
    ColourValue m_backColour = colour::White;
    bool m_transparent = true;
};

}   // namespace platform
