#include "shoalmark/frmRemoveScenario.h"

#include "shoalmark/frmRadarLand.h"
#include "shoalmark/model/LandGlobals.h"
#include "shoalmark/model/ScenarioFile.h"

#include "common/modShoalmarkCommon.h"
#include "platform/Dialogs.h"
#include "platform/FileLookup.h"
#include "platform/RuntimeError.h"
#include "platform/TextInput.h"
#include "platform/widgets/WidgetTwips.h"

#include <QFile>
#include <QFileInfo>

using namespace platform;
using namespace modShoalmarkLand;

namespace {

const QString CantRemove = QStringLiteral("Can't remove this scenario");

QString firstLineOf(const QString &path)
{
    try {
        TextInput in(path);
        return in.atEnd() ? QString() : in.readLine();
    } catch (const RuntimeError &) {
        return QString();
    }
}

// The program cannot start without it.
bool isStartupScenario(const QString &file)
{
    return file.compare(QStringLiteral("default.tsd"), Qt::CaseInsensitive) == 0;
}

}   // namespace

frmRemoveScenario::frmRemoveScenario()
{
    setWindowTitle(QStringLiteral("Remove User Saved Scenario"));
    cboRemove = new QComboBox(this);
    setGeometryTw(cboRemove, 240, 240, 4800, 380);
    lblMsg = new QLabel(this);
    setGeometryTw(lblMsg, 240, 780, 4800, 300);
    cmdRemove = new QPushButton(QStringLiteral("Remove"), this);
    setGeometryTw(cmdRemove, 1440, 1260, 1400, 420);
    cmdDone = new QPushButton(QStringLiteral("Done"), this);
    setGeometryTw(cmdDone, 3000, 1260, 1400, 420);
    resize(twipsToPixels(5280), twipsToPixels(1920));
    connect(cmdRemove, &QPushButton::clicked, this, [this] { cmdRemove_Click(); });
    connect(cmdDone, &QPushButton::clicked, this, [this] { cmdDone_Click(); });
    connect(cboRemove, &QComboBox::currentIndexChanged, this, [this](int) { enableRemove(); });
}

void frmRemoveScenario::Form_Load()
{
    frmRadarLand &main = frmRadarLand::instance();
    const QString currentTitle = main.cboScenario->currentText();
    const QString folder = modShoalmarkCommon::AppFolder();
    main.fleScenarios.Path = folder;
    main.fleScenarios.Pattern = QStringLiteral("*.tsd");
    main.fleScenarios.Refresh();
    for (int i = 0; i < main.fleScenarios.ListCount(); ++i) {
        const QString file = main.fleScenarios.List(i);
        const QString firstLine = firstLineOf(folder + file);
        const QString title = ScenarioTitle(firstLine);
        if (title.contains(QStringLiteral("TUTORIAL"), Qt::CaseInsensitive) || isStartupScenario(file))
            continue;
        // The main list shows titles in its own form (" (default)" after some); either form of the
        // selected entry's title keeps it off this list.
        if (title == currentTitle || ScenarioListTitle(firstLine, file) == currentTitle)
            continue;
        cboRemove->addItem(title.isEmpty() ? file : title, i);   // an unreadable file goes by its name
    }
    if (cboRemove->count() > 0)
        lblMsg->setText(QStringLiteral("Click Remove to delete this scenario"));
    else
        lblMsg->setText(QStringLiteral("No user saved scenarios to remove"));
    enableRemove();
}

void frmRemoveScenario::enableRemove()
{
    cmdRemove->setEnabled(cboRemove->currentIndex() >= 0);
}

bool frmRemoveScenario::deleteFile(const QString &name)
{
    QFile f(modShoalmarkCommon::AppFolder() + name);
    if (!QFileInfo(f).isFile() && !QFileInfo(f).isSymLink())
        return true;   // already gone
    if (f.remove())
        return true;
    msgBox(QStringLiteral("Could not delete ") + f.fileName() + QStringLiteral(": ") + f.errorString(), MsgButtons::OK,
           MsgIcon::Critical, CantRemove);
    return false;
}

void frmRemoveScenario::cmdRemove_Click()
{
    const int entry = cboRemove->currentIndex();
    if (entry < 0)
        return;
    const frmRadarLand &main = frmRadarLand::instance();
    const QString file = main.fleScenarios.List(cboRemove->itemData(entry).toInt());
    if (!isPlainFileName(file))
        return;
    if (file.compare(ScenarioFile, Qt::CaseInsensitive) == 0) {
        msgBox(QStringLiteral("Cannot remove the active scenario. Please load a different scenario first, then "
                              "remove this one."),
               MsgButtons::OK, MsgIcon::Exclamation, CantRemove);
        return;
    }
    if (msgBox(QStringLiteral("Are you sure you want to remove this scenario?"), MsgButtons::YesNo, MsgIcon::Question,
               cboRemove->itemText(entry))
        != MsgResult::Yes)
        return;

    if (!deleteFile(file))
        return;
    // The discussion goes with it, unless another scenario of the folder reads the same one
    // (names that differ only after their first ".").
    const QString folder = modShoalmarkCommon::AppFolder();
    const QString discussion = DiscussionFileName(file);
    bool shared = false;
    for (int i = 0; i < main.fleScenarios.ListCount(); ++i) {
        const QString other = main.fleScenarios.List(i);
        if (other != file && QFileInfo::exists(folder + other)
            && DiscussionFileName(other).compare(discussion, Qt::CaseInsensitive) == 0)
            shared = true;
    }
    if (!shared) {
        if (const std::optional<QString> found = findFile(folder, discussion))
            deleteFile(QFileInfo(*found).fileName());
    }

    cboRemove->removeItem(entry);
    if (cboRemove->count() > 0)
        cboRemove->setCurrentIndex(0);
    enableRemove();
}

void frmRemoveScenario::cmdDone_Click()
{
    unload();
}

void frmRemoveScenario::reject()
{
    cmdDone_Click();
}
