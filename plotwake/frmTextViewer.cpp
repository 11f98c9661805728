#include "plotwake/frmTextViewer.h"

#include "common/widgets/modShoalmarkCommonWindows.h"

#include <QVBoxLayout>

frmTextViewer::frmTextViewer()
{
    setWindowTitle(QStringLiteral("Description"));
    auto *layout = new QVBoxLayout(this);
    txtDescription = new QPlainTextEdit(this);
    txtDescription->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    cmdCancel = new QPushButton(QStringLiteral("&Close"), this);
    cmdCancel->setDefault(true);
    layout->addWidget(txtDescription);
    layout->addWidget(cmdCancel, 0, Qt::AlignRight);
    resize(600, 440);
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void frmTextViewer::Form_Load()
{
    modShoalmarkCommon::CenterForm(*this);
}

void frmTextViewer::cmdCancel_Click()
{
    hide();
}

QString frmTextViewer::text() const
{
    QString t = txtDescription->toPlainText();
    t.replace(u'\n', QStringLiteral("\r\n"));
    return t;
}

void frmTextViewer::setText(const QString &text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    txtDescription->setPlainText(t);
}

void frmTextViewer::setLocked(bool locked)
{
    txtDescription->setReadOnly(locked);
}
