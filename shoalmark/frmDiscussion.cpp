#include "shoalmark/frmDiscussion.h"

#include "shoalmark/frmRadarLand.h"
#include "shoalmark/model/ScenarioFile.h"

#include "common/modShoalmarkCommon.h"
#include "platform/Dialogs.h"
#include "platform/FileLookup.h"
#include "platform/RuntimeError.h"
#include "platform/TextInput.h"
#include "platform/widgets/WidgetTwips.h"

#include <QShowEvent>
#include <QVBoxLayout>

using namespace platform;

frmDiscussion::frmDiscussion()
{
    setWindowTitle(QStringLiteral("Discussion"));
    auto *layout = new QVBoxLayout(this);
    txtDiscussion = new QPlainTextEdit(this);
    txtDiscussion->setReadOnly(true);
    txtDiscussion->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setDefault(true);
    layout->addWidget(txtDiscussion);
    layout->addWidget(cmdClose, 0, Qt::AlignHCenter);
    resize(twipsToPixels(8400), twipsToPixels(6600));
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
}

void frmDiscussion::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        Form_Activate();
}

void frmDiscussion::reject()
{
    cmdClose_Click();
}

void frmDiscussion::setText(const QString &text)
{
    m_text = text;
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    txtDiscussion->setPlainText(shown);
}

void frmDiscussion::Form_Activate()
{
    const frmRadarLand &main = frmRadarLand::instance();
    if (main.cboScenario->currentIndex() < 0)
        return;
    const QString file = main.fleScenarios.List(main.cboScenario->currentData().toInt());
    const QString folder = modShoalmarkCommon::AppFolder();
    const QString discussion = modShoalmarkLand::DiscussionFileName(file);
    if (file.isEmpty() || !fileExists(folder, discussion)) {
        setText(QStringLiteral("No discussion available"));
        return;
    }
    QString text = m_text;
    try {
        TextInput in = TextInput::openInFolder(folder, discussion);
        while (!in.atEnd())
            text += in.readLine() + QStringLiteral("\r\n");
    } catch (const RuntimeError &e) {
        // An unreadable file: say so, and show what could be read.
        msgBox(e.description(), MsgButtons::OK, MsgIcon::Critical, QStringLiteral("Discussion"));
    }
    setText(text);
}

void frmDiscussion::cmdClose_Click()
{
    unload();
}
