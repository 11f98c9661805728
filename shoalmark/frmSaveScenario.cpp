#include "shoalmark/frmSaveScenario.h"

#include "shoalmark/model/LandGlobals.h"
#include "shoalmark/model/ScenarioFile.h"
#include "shoalmark/frmRadarLand.h"
#include "shoalmark/modShoalmarkLand.h"

#include "common/modShoalmarkCommon.h"
#include "platform/Dialogs.h"
#include "platform/FileLookup.h"
#include "platform/NumberParse.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "platform/TextOutput.h"
#include "platform/WholeNumber.h"
#include "platform/widgets/ControlBuilders.h"
#include "platform/widgets/WidgetTwips.h"

#include <QFile>
#include <QSaveFile>
#include <QStyle>
#include <QStyleOptionFrame>

#include <cmath>
#include <filesystem>
#include <limits>

using namespace modShoalmarkLand;
using namespace platform;

namespace {
const QString CantSave = QStringLiteral("Can't save scenario yet");
constexpr double RowTop = 3300;   // twips
constexpr double RowHeight = 285;
constexpr double BoxWidth = 950;
constexpr double ColumnGap = 100;

// The width in pixels a box needs to show each of the texts whole, caret included.
int widthShowingWhole(const QLineEdit &box, const QStringList &texts)
{
    const QFontMetrics fm = box.fontMetrics();
    int text = 0;
    for (const QString &t : texts)
        text = std::max(text, fm.horizontalAdvance(t));
    QStyleOptionFrame frame;
    frame.initFrom(&box);
    frame.lineWidth = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &box);
    frame.state |= QStyle::State_Sunken;
    const QMargins margins = box.textMargins();
    // A line edit keeps two pixels either side of its text inside the frame; the caret takes one.
    const int inner = text + 2 * 2 + 1 + margins.left() + margins.right();
    return box.style()->sizeFromContents(QStyle::CT_LineEdit, &frame, QSize(inner, fm.height()), &box).width();
}

// The east and north boxes are given a Single's shortest text: at most seven significant
// digits, a sign, the user's decimal point, and an exponent below 0.0001 and from 10^7 up.
// These are the longest such texts, in wide digits.
QStringList longestCoordinateTexts()
{
    const QString point = systemDecimalPoint();
    return {QStringLiteral("-8") + point + QStringLiteral("888888E-88"),
            QStringLiteral("-0") + point + QStringLiteral("0008888888")};
}

// A box's value as the scenario reader will read it back: the text as written (a "," becomes
// "."), its leading number.
double writtenValue(const QLineEdit *box)
{
    return leadingNumber(USSingle(box->text()));
}

// The reader refuses a coordinate that a Single cannot hold.
bool fitsASingle(double value)
{
    return std::fabs(value) <= std::numeric_limits<float>::max();
}

// A file as it stood before the save, so that a failed save can put it back: its bytes, or
// the link that stood under its name (a save replaces a link, it never writes through one).
struct FileBefore {
    QString path;
    bool existed = false;
    QByteArray bytes;
    std::filesystem::path linkTarget;

    explicit FileBefore(const QString &p) : path(p)
    {
        std::error_code ec;
        const std::filesystem::path entry = QFile::encodeName(path).toStdString();
        if (std::filesystem::is_symlink(std::filesystem::symlink_status(entry, ec))) {
            linkTarget = std::filesystem::read_symlink(entry, ec);
            existed = !ec;
            return;
        }
        QFile f(path);
        existed = f.exists();
        if (existed && f.open(QIODevice::ReadOnly))
            bytes = f.readAll();
    }

    // Puts the file back as it was (removes it when it did not exist); false when that failed.
    bool restore() const
    {
        if (!existed)
            return !QFile::exists(path) || QFile::remove(path);
        if (!linkTarget.empty()) {
            std::error_code ec;
            const std::filesystem::path entry = QFile::encodeName(path).toStdString();
            std::filesystem::remove(entry, ec);
            std::filesystem::create_symlink(linkTarget, entry, ec);
            return !ec;
        }
        QSaveFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit();
    }
};

// The file's name as the messages show it.
QString shownName(const QString &path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}
}   // namespace

frmSaveScenario::frmSaveScenario()
{
    setWindowTitle(QStringLiteral("Save"));
    auto label = [this](const QString &text, double left, double top, double width) {
        auto *l = new QLabel(text, this);
        setGeometryTw(l, left, top, width, RowHeight);
        return l;
    };
    // The columns of the rows; the east and north boxes as wide as the longest texts they get.
    const double eastLeft = 2700;
    QLineEdit probe;
    const double coordinateWidth =
        std::max(BoxWidth, pixelsToTwips(widthShowingWhole(probe, longestCoordinateTexts())));
    const double northLeft = eastLeft + coordinateWidth + ColumnGap;
    const double courseLeft = northLeft + coordinateWidth + ColumnGap;
    const double speedLeft = courseLeft + BoxWidth + ColumnGap;
    m_right = speedLeft + BoxWidth;

    label(QStringLiteral("File name (without extension):"), 120, 120, 3600);
    txtFilename = new QLineEdit(this);
    setGeometryTw(txtFilename, 3800, 90, m_right - 3800, 330);
    label(QStringLiteral("Description"), 120, 540, 2000);
    txtDescription = new QLineEdit(this);
    setGeometryTw(txtDescription, 120, 840, m_right - 120, 330);
    label(QStringLiteral("Discussion"), 120, 1290, 2000);
    txtDiscussion = new QPlainTextEdit(this);
    setGeometryTw(txtDiscussion, 120, 1590, m_right - 120, 1200);
    label(QStringLiteral("East"), eastLeft, 2960, coordinateWidth);
    label(QStringLiteral("North"), northLeft, 2960, coordinateWidth);
    label(QStringLiteral("Course"), courseLeft, 2960, BoxWidth);
    label(QStringLiteral("Speed"), speedLeft, 2960, BoxWidth);

    // Row 1 is made with the window; a loaded row i lies 1.2 label heights below row i - 1.
    lblVessel.set(1, label(QStringLiteral("Vessel A"), 120, RowTop, 2500));
    lblVessel.setFactory([this](int i) {
        auto *l = new QLabel(this);
        l->setGeometry(lblVessel[i - 1]->geometry());
        setTopTw(l, rowTop(i));
        return l;
    });
    const struct {
        platform::ControlArray<QLineEdit> *group;
        double left, width;
    } boxes[] = {
        {&txtLon, eastLeft, coordinateWidth},
        {&txtLat, northLeft, coordinateWidth},
        {&txtCourse, courseLeft, BoxWidth},
        {&txtSpeed, speedLeft, BoxWidth},
    };
    for (const auto &b : boxes) {
        b.group->set(1, newTextBox(this, b.left, RowTop - 30, b.width, 330));
        b.group->setFactory([this, group = b.group](int i) {
            auto *box = new QLineEdit(this);
            box->setGeometry((*group)[i - 1]->geometry());
            setTopTw(box, rowTop(i) - 30);
            return box;
        });
    }

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdOK->setDefault(true);
    resize(twipsToPixels(m_right + 150), twipsToPixels(RowTop + 2400));
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    loadRow(1);
}

double frmSaveScenario::rowTop(int i) const
{
    return topTw(lblVessel[i - 1]) + 1.2 * heightTw(lblVessel[i - 1]);
}

bool frmSaveScenario::loadRow(int i)
{
    if (!lblVessel.inBounds(i))
        return false;
    if (!lblVessel.isLoaded(i)) {
        if (!loadRow(i - 1))
            return false;
        lblVessel.load(i)->show();
        for (auto *group : {&txtLon, &txtLat, &txtCourse, &txtSpeed})
            group->load(i)->show();
    }
    // The buttons stay below the last row.
    const double buttonsTop = topTw(lblVessel[rowCount()]) + 500;
    setGeometryTw(cmdOK, m_right - 3000, buttonsTop, 1400, 420);
    setGeometryTw(cmdCancel, m_right - 1400, buttonsTop, 1400, 420);
    resize(width(), std::max(height(), twipsToPixels(buttonsTop + 650)));
    return true;
}

int frmSaveScenario::rowCount() const
{
    int n = 0;
    while (lblVessel.isLoaded(n + 1))
        ++n;
    return n;
}

void frmSaveScenario::refuse(const QString &text, QWidget *focus)
{
    msgBox(text, MsgButtons::OK, MsgIcon::Exclamation, CantSave);
    if (focus)
        focus->setFocus();
}

void frmSaveScenario::cmdOK_Click()
{
    const QString name = txtFilename->text();
    if (name.isEmpty()) {
        refuse(QStringLiteral("Enter a filename"), txtFilename);
        return;
    }
    // The file goes into the program folder: a name may not lead anywhere else.
    if (!isPlainFileName(name + QStringLiteral(".tsd")) || name.contains(QLatin1String(".."))) {
        refuse(QStringLiteral("Enter a filename without a folder"), txtFilename);
        return;
    }
    // A scenario's discussion is named after the scenario's name up to its first ".", so a name
    // with a "." would write (and later remove) another scenario's discussion.
    if (name.contains(u'.')) {
        refuse(QStringLiteral("Enter a filename without \".\""), txtFilename);
        return;
    }

    // The description is the scenario's title in the list and in the caption.
    if (txtDescription->text().trimmed().isEmpty()) {
        refuse(QStringLiteral("Enter a description"), txtDescription);
        return;
    }

    // Each value is checked as typed, and as the file will be read back by the scenario
    // reader's rules, so that whatever is saved can be loaded again.
    const int rows = rowCount();
    for (int i = 1; i <= rows; ++i) {
        const double course = roundHalfEven(leadingNumber(txtCourse[i]->text()));
        const double writtenCourse = roundHalfEven(writtenValue(txtCourse[i]));
        if (!(course >= 0 && course <= 359) || !(writtenCourse >= 0 && writtenCourse <= MaxScenarioCourse)) {
            refuse(QStringLiteral("Invalid course for vessel ") + lblVessel[i]->text(), txtCourse[i]);
            return;
        }
        const double speed = leadingNumber(txtSpeed[i]->text());
        const double writtenSpeed = writtenValue(txtSpeed[i]);
        if (!(speed >= 0 && speed <= 99) || !(writtenSpeed >= 0 && writtenSpeed < SpeedLimit)) {
            refuse(QStringLiteral("Invalid speed for vessel ") + lblVessel[i]->text(), txtCourse[i]);
            return;
        }
        if (!fitsASingle(writtenValue(txtLon[i]))) {
            refuse(QStringLiteral("Invalid east coordinate for vessel ") + lblVessel[i]->text(), txtLon[i]);
            return;
        }
        if (!fitsASingle(writtenValue(txtLat[i]))) {
            refuse(QStringLiteral("Invalid north coordinate for vessel ") + lblVessel[i]->text(), txtLat[i]);
            return;
        }
    }

    const QString folder = modShoalmarkCommon::AppFolder();
    // An existing file is found without regard to case, and it is that file which is replaced,
    // so that the list never shows two files of one name.
    const std::optional<QString> existing = findFile(folder, name + QStringLiteral(".tsd"));
    if (existing) {
        const MsgResult answer = msgBox(QStringLiteral("File name ") + name
                                            + QStringLiteral(" already exists. Do you want to overwrite it?"),
                                        MsgButtons::YesNo, MsgIcon::None, QStringLiteral("Quorvel Tessaran"));
        if (answer == MsgResult::No)
            return;
    }
    const QString scenarioPath = existing.value_or(joinPath(folder, name + QStringLiteral(".tsd")));
    const QString scenarioName = shownName(scenarioPath);
    const QString discussionName = DiscussionFileName(scenarioName);
    const QString discussionPath = findFile(folder, discussionName).value_or(joinPath(folder, discussionName));

    // The offered ranges: the first enabled scale and the unbroken run of enabled ones after it.
    frmRadarLand &main = frmRadarLand::instance();
    float lowest = 0, highest = 0;
    int first = -1;
    for (int k = 0; main.mnuRadarRange.isLoaded(k); ++k) {
        QAction *item = main.mnuRadarRange[k];
        if (first < 0) {
            if (item->isEnabled()) {
                first = k;
                lowest = highest = RangeScales(k + 1).fRange;
            }
        } else if (item->isEnabled()) {
            highest = RangeScales(k + 1).fRange;
        } else {
            break;
        }
    }

    std::vector<SavedVesselRow> vesselRows;
    for (int i = 1; i <= rows; ++i) {
        const double size = i <= Vessels.Count() ? Vessels(i).VesselType() : 0.0;
        vesselRows.push_back({txtLon[i]->text(), txtLat[i]->text(), txtCourse[i]->text(), txtSpeed[i]->text(), size});
    }
    // The discussion text as typed, followed by CR LF.
    QString discussion = txtDiscussion->toPlainText();
    discussion.replace(QLatin1String("\r\n"), QLatin1String("\n"));

    // Both files or neither: when the discussion cannot be written, the scenario file is put
    // back as it was. Each write on its own replaces its file whole or not at all.
    const FileBefore scenarioBefore(scenarioPath);
    QString failed = scenarioPath;
    try {
        writeTextFile(scenarioPath,
                      ScenarioFileLines(txtDescription->text(), ChartFile, ChartRefX, ChartRefY, ChartWidth, vesselRows,
                                        lowest, highest, CurrentRange ? CurrentRange->fRange : 0.0f));
        failed = discussionPath;
        writeTextFile(discussionPath, discussion.split(QLatin1Char('\n')));
    } catch (const RuntimeError &e) {
        const bool putBack = failed != discussionPath || scenarioBefore.restore();
        const QString text = QStringLiteral("Could not write ") + shownName(failed) + QStringLiteral(": ")
                             + e.description() + QStringLiteral(". ")
                             + (putBack ? QStringLiteral("Nothing was saved.")
                                        : scenarioName + QStringLiteral(" could not be put back as it was."));
        // The dialog stays open so that nothing typed is lost.
        msgBox(text, MsgButtons::OK, MsgIcon::Critical, QStringLiteral("Can't save scenario"));
        return;
    }

    main.LoadDemoList();
    ScenarioFile = scenarioName;
    LoadScenario();
    unload();
}

void frmSaveScenario::reject()
{
    // Escape and the window's close button cancel, as the Cancel button does.
    cmdCancel_Click();
}

void frmSaveScenario::cmdCancel_Click()
{
    unload();
}
