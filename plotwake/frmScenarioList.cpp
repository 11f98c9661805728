#include "plotwake/frmScenarioList.h"

#include "plotwake/frmRadar.h"
#include "plotwake/frmRadarMDI.h"
#include "plotwake/frmTextViewer.h"
#include "plotwake/modRadar.h"
#include "plotwake/model/DemoFile.h"

#include "common/modShoalmarkCommon.h"
#include "common/widgets/modShoalmarkCommonWindows.h"
#include "platform/Dialogs.h"
#include "platform/ErrorTrap.h"
#include "platform/ProcessEnd.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

using namespace modRadar;

namespace {

// Draws a list entry's text with tab stops at every multiple of one distance, as a list box
// with one tab stop has them: what stands behind the first Tab begins at the first stop
// beyond the text before it.
class TabStopDelegate : public QStyledItemDelegate {
public:
    TabStopDelegate(int tabStop, QObject *parent) : QStyledItemDelegate(parent), m_tabStop(tabStop) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        opt.text.clear();
        const QWidget *widget = opt.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

        const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
        const qsizetype tab = text.indexOf(u'\t');
        const QString before = tab < 0 ? text : text.left(tab);
        const QString after = tab < 0 ? QString() : text.mid(tab + 1);
        painter->save();
        painter->setFont(opt.font);
        painter->setPen(
            opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        const QFontMetrics fm(opt.font);
        painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter, before);
        const int column = columnAfter(fm.horizontalAdvance(before));
        painter->drawText(area.adjusted(column, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, after);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        const QString text = index.data(Qt::DisplayRole).toString();
        const QFontMetrics fm(option.font);
        const qsizetype tab = text.indexOf(u'\t');
        if (tab >= 0)
            s.setWidth(columnAfter(fm.horizontalAdvance(text.left(tab))) + fm.horizontalAdvance(text.mid(tab + 1)) + 8);
        return s;
    }

private:
    int columnAfter(int width) const { return m_tabStop > 0 ? (width / m_tabStop + 1) * m_tabStop : width; }

    int m_tabStop;
};

}   // namespace

frmScenarioList::frmScenarioList()
{
    setWindowTitle(QStringLiteral("Demos"));
    auto *layout = new QVBoxLayout(this);
    lstScenarios = new QListWidget(this);
    layout->addWidget(lstScenarios);
    auto *buttons = new QHBoxLayout;
    cmdOK = new QPushButton(QStringLiteral("&Run"), this);
    cmdDescription = new QPushButton(QStringLiteral("&Description"), this);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdOK->setDefault(true);
    buttons->addStretch();
    for (QPushButton *b : {cmdOK, cmdDescription, cmdCancel})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    resize(620, 380);

    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdDescription, &QPushButton::clicked, this, [this] { cmdDescription_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(lstScenarios, &QListWidget::itemDoubleClicked, this, [this] { lstScenarios_DblClick(); });
}

void frmScenarioList::Form_Load()
{
    modShoalmarkCommon::CenterForm(*this);
    // A dialog unit across is a quarter of the font's average character width.
    m_tabStop = QFontMetrics(lstScenarios->font()).averageCharWidth() * 150 / 4;
    lstScenarios->setItemDelegate(new TabStopDelegate(m_tabStop, lstScenarios));
}

void frmScenarioList::cmdOK_Click()
{
    const QListWidgetItem *item = lstScenarios->currentItem();
    // A demo that loads runs from its start on the start range.
    if (LoadDemo(DemoListFileName(item ? item->text() : QString())) != 0) {
        // One that fails leaves the exercise that ran, on the start range and running.
        SetStartRange();
        const VesselPosition own = OwnPosition();
        CursorX = own.Lon;
        CursorY = own.Lat;
        PositionCursorLines();
        frmRadar::instance().EndPause();
        frmRadarMDI::instance().setSimEnabled(true);
    }
    hide();
    TrafficSource = 0;
}

void frmScenarioList::lstScenarios_DblClick()
{
    cmdOK->click();
}

void frmScenarioList::cmdDescription_Click()
{
    frmTextViewer &viewer = frmTextViewer::instance();
    viewer.setText(QString());
    const QListWidgetItem *item = lstScenarios->currentItem();
    const QString name = DemoListFileName(item ? item->text() : QString());
    QString text;
    platform::trapErrors(
        "frmScenarioList.cmdDescription",
        [&name](const platform::RuntimeError &e, const QString &place) {
            platform::msgBox(e.description() + u' ' + name, platform::MsgButtons::OK, platform::MsgIcon::Critical,
                             place);
            platform::endProcess(1);
        },
        // From the program folder, as the demo itself is loaded, whatever the current folder.
        [&] { text = ReadDemoDescription(modShoalmarkCommon::AppFolder(), name); });
    viewer.setText(text);
    viewer.setLocked(true);
    platform::showModal(viewer);
}

void frmScenarioList::cmdCancel_Click()
{
    hide();
    frmRadar &radar = frmRadar::instance();
    radar.cboSetTraffic->setEnabled(false);
    radar.setTrafficIndex(TrafficSource);
    radar.cboSetTraffic->setEnabled(true);
}
