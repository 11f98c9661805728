#include "platform/widgets/ControlBuilders.h"

#include "platform/widgets/WidgetTwips.h"

namespace platform {

QPushButton *newButton(QWidget *parent, const QString &caption, double left, double top, double width, double height,
                       const QString &tip)
{
    auto *b = new QPushButton(caption, parent);
    setGeometryTw(b, left, top, width, height);
    if (!tip.isEmpty())
        b->setToolTip(tip);
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

QGroupBox *newFrame(QWidget *parent, const QString &caption, double left, double top, double width, double height)
{
    auto *f = new QGroupBox(caption, parent);
    setGeometryTw(f, left, top, width, height);
    return f;
}

QFrame *newPanel(QWidget *parent, double left, double top, double width, double height)
{
    auto *p = new QFrame(parent);
    p->setFrameShape(QFrame::StyledPanel);
    p->setFrameShadow(QFrame::Raised);
    setGeometryTw(p, left, top, width, height);
    return p;
}

QLabel *newLabel(QWidget *parent, const QString &caption, double left, double top, double width, double height)
{
    auto *l = new QLabel(caption, parent);
    setGeometryTw(l, left, top, width, height);
    return l;
}

QRadioButton *newOption(QWidget *parent, const QString &caption, double left, double top, double width, double height)
{
    auto *o = new QRadioButton(caption, parent);
    setGeometryTw(o, left, top, width, height);
    return o;
}

QLineEdit *newTextBox(QWidget *parent, double left, double top, double width, double height)
{
    auto *t = new QLineEdit(parent);
    setGeometryTw(t, left, top, width, height);
    return t;
}

}   // namespace platform
