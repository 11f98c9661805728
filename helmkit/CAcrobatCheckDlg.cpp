#include "helmkit/CAcrobatCheckDlg.h"

#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>

namespace {

// Dialog units of an 8 point dialog font: a quarter of the average character width across
// (6 pixels) and an eighth of the character height down (13 pixels).
QRect dialogUnits(int x, int y, int width, int height)
{
    const auto across = [](int units) { return (units * 6 + 2) / 4; };
    const auto down = [](int units) { return (units * 13 + 4) / 8; };
    return QRect(across(x), down(y), across(width), down(height));
}

// A document page with a folded corner, a red "PDF" band and a magnifying glass over it.
QPixmap drawPicture(QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width();
    const qreal h = size.height();

    const QRectF page(w * 0.18, h * 0.06, w * 0.52, h * 0.78);
    const qreal fold = page.width() * 0.22;
    QPainterPath outline;
    outline.moveTo(page.topLeft());
    outline.lineTo(page.right() - fold, page.top());
    outline.lineTo(page.right(), page.top() + fold);
    outline.lineTo(page.bottomRight());
    outline.lineTo(page.bottomLeft());
    outline.closeSubpath();
    p.setPen(QPen(QColor(90, 90, 90), 2));
    p.setBrush(Qt::white);
    p.drawPath(outline);
    QPainterPath corner;
    corner.moveTo(page.right() - fold, page.top());
    corner.lineTo(page.right() - fold, page.top() + fold);
    corner.lineTo(page.right(), page.top() + fold);
    p.setBrush(QColor(215, 215, 215));
    p.drawPath(corner);

    p.setPen(QPen(QColor(170, 170, 170), 2));
    for (int i = 0; i < 6; ++i) {
        const qreal y = page.top() + fold + 10 + i * (page.height() * 0.08);
        p.drawLine(QPointF(page.left() + 10, y), QPointF(page.right() - 10, y));
    }

    const QRectF band(page.left() - w * 0.06, page.bottom() - page.height() * 0.30, page.width() * 0.75,
                      page.height() * 0.18);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 30));
    p.drawRoundedRect(band, 4, 4);
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPixelSize(static_cast<int>(band.height() * 0.6));
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(band, Qt::AlignCenter, QStringLiteral("PDF"));

    const QPointF centre(w * 0.70, h * 0.56);
    const qreal radius = w * 0.14;
    p.setPen(QPen(QColor(60, 60, 60), 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre + QPointF(radius * 0.7, radius * 0.7), centre + QPointF(radius * 1.6, radius * 1.6));
    p.setPen(QPen(QColor(60, 60, 60), 4));
    p.setBrush(QColor(190, 220, 250, 160));
    p.drawEllipse(centre, radius, radius);
    return pixmap;
}

}   // namespace

CAcrobatCheckDlg::CAcrobatCheckDlg(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Check for Adobe Reader 5.0"));
    setModal(true);
    QFont dialogFont(QStringLiteral("MS Sans Serif"), 8);
    dialogFont.setStyleHint(QFont::SansSerif);
    setFont(dialogFont);
    setFixedSize(dialogUnits(0, 0, 249, 241).size());

    picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("picture"));
    picture->setGeometry(dialogUnits(58, 13, 133, 121));
    picture->setPixmap(drawPicture(picture->size()));

    firstText = new QLabel(this);
    firstText->setObjectName(QStringLiteral("firstText"));
    firstText->setGeometry(dialogUnits(42, 141, 167, 35));
    firstText->setWordWrap(true);
    firstText->setText(
        QStringLiteral("Welcome to the Quorvel Tessaran installation. Tessaran needs Acrobat Reader 5.0 or 6.0, "
                       "and this check of your system found neither of them installed."));

    secondText = new QLabel(this);
    secondText->setObjectName(QStringLiteral("secondText"));
    secondText->setGeometry(dialogUnits(41, 177, 166, 27));
    secondText->setWordWrap(true);
    secondText->setText(
        QStringLiteral("Please install Acrobat Reader 5 or 6, then run this installation again. The installation "
                       "notes shown before this check tell you how."));

    okButton = new QPushButton(QStringLiteral("  Exit Installation  "), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setGeometry(dialogUnits(94, 213, 60, 14));
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
}

CAcrobatCheckDlg::~CAcrobatCheckDlg() = default;
