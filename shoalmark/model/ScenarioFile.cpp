#include "shoalmark/model/ScenarioFile.h"

#include "common/modShoalmarkCommon.h"
#include "platform/FileLookup.h"
#include "platform/NumberParse.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "platform/TextInput.h"
#include "platform/WholeNumber.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <cmath>
#include <limits>

namespace modShoalmarkLand {

using platform::RuntimeError;
namespace err = platform::err;

namespace {

constexpr char GifSignature[] = "GIF89";
constexpr qsizetype SignatureLength = 5;

QString quoted(const QString &text)
{
    return u'"' + text + u'"';
}

// "<standard text>: <what is wrong>", so the message says both the kind of fault and its place.
[[noreturn]] void fail(int number, const QString &what)
{
    platform::raiseError(number, platform::standardErrorText(number) + QStringLiteral(": ") + what);
}

// What a reading error says beyond its standard text, as the end of a sentence about the file.
QString withDetail(const RuntimeError &e)
{
    const QString detail = platform::errorDetail(e);
    return detail.isEmpty() ? QString() : QStringLiteral(" is ") + detail;
}

// Whether the GIF's first picture is in the bytes whole: the screen descriptor and its colour
// table, the extensions before the picture, the picture's descriptor and colour table, and
// every data block up to the closing empty block. Qt decodes a file cut short inside the
// picture's data without an error, with the missing pixels made up.
bool firstPictureIsWhole(const QByteArray &gif)
{
    const qsizetype size = gif.size();
    const auto byteAt = [&gif](qsizetype i) { return static_cast<unsigned char>(gif[i]); };
    constexpr qsizetype HeaderAndScreen = 13;   // signature, version, screen descriptor
    if (size < HeaderAndScreen)
        return false;
    qsizetype p = HeaderAndScreen;
    if (byteAt(10) & 0x80)
        p += 3 * (qsizetype(2) << (byteAt(10) & 7));
    // Steps over a chain of data blocks; false when the bytes end before its closing block.
    const auto skipDataBlocks = [&] {
        for (;;) {
            if (p >= size)
                return false;
            const unsigned char length = byteAt(p++);
            if (length == 0)
                return true;
            p += length;
        }
    };
    for (;;) {
        if (p >= size)
            return false;
        const unsigned char kind = byteAt(p++);
        if (kind == 0x21) {   // an extension: its label, then data blocks
            if (p >= size)
                return false;
            ++p;
            if (!skipDataBlocks())
                return false;
        } else if (kind == 0x2C) {   // the picture: position, size, flags, colour table, data
            if (p + 9 > size)
                return false;
            const unsigned char flags = byteAt(p + 8);
            p += 9;
            if (flags & 0x80)
                p += 3 * (qsizetype(2) << (flags & 7));
            if (p >= size)
                return false;
            ++p;   // the LZW code size
            return skipDataBlocks();
        } else {
            return false;   // the end of the file, or damage, before any picture
        }
    }
}

// The decoded picture, or a null image with the reason in problem.
QImage decodeChart(QByteArray bytes, QString &problem)
{
    if (bytes.size() < SignatureLength) {
        problem = QStringLiteral("shorter than five bytes");
        return {};
    }
    bytes.replace(0, SignatureLength, QByteArrayView(GifSignature, SignatureLength));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    reader.setAutoDetectImageFormat(false);
    QImage picture = reader.read();
    if (picture.isNull()) {
        problem = QStringLiteral("not a picture that can be loaded");
    } else if (!firstPictureIsWhole(bytes)) {
        problem = QStringLiteral("cut short: part of its picture is missing");
        return {};
    }
    return picture;
}

// One record line of a scenario file being read: where it is, for the messages, and its fields.
struct Record {
    QString file;
    int lineNumber = 0;
    QString keyword;
    QStringList fields;   // fields[0] empty

    QString place() const { return QStringLiteral("line %1 of %2").arg(lineNumber).arg(quoted(file)); }

    void requireFields(qsizetype needed) const
    {
        const qsizetype present = fields.size() - 1;
        if (present < needed)
            fail(err::SubscriptOutOfRange, QStringLiteral("%1 needs %2 fields but has %3 on %4")
                                               .arg(keyword)
                                               .arg(needed)
                                               .arg(present)
                                               .arg(place()));
    }

    float single(int i, const char *what) const
    {
        const double value = platform::leadingNumber(fields[i]);
        if (!(std::fabs(value) <= std::numeric_limits<float>::max()))
            fail(err::Overflow, QStringLiteral("the %1 %2 on %3 is too large")
                                    .arg(QString::fromLatin1(what), quoted(fields[i]), place()));
        return static_cast<float>(value);
    }

    // Refuses field i's value as outside what the program can run with.
    [[noreturn]] void outOfRange(int i, const char *what, const QString &range) const
    {
        fail(err::InvalidPropertyValue, QStringLiteral("the %1 %2 on %3 is out of range; it must be %4")
                                            .arg(QString::fromLatin1(what), quoted(fields[i]), place(), range));
    }

    std::int16_t wholeNumber(int i, const char *what) const
    {
        try {
            return platform::toInt16(platform::leadingNumber(fields[i]));
        } catch (const RuntimeError &) {
            fail(err::Overflow, QStringLiteral("the %1 %2 on %3 is beyond a whole number's range")
                                    .arg(QString::fromLatin1(what), quoted(fields[i]), place()));
        }
    }
};

ScenarioVessel readVessel(const Record &r)
{
    r.requireFields(5);
    ScenarioVessel v;
    v.east = r.single(1, "east coordinate");
    v.north = r.single(2, "north coordinate");
    v.course = r.wholeNumber(3, "course");
    if (v.course < 0 || v.course > MaxScenarioCourse)
        r.outOfRange(3, "course", QStringLiteral("from 0 to %1 degrees").arg(MaxScenarioCourse));
    // Courses are 0 to 359: one that rounds to 360 is north.
    v.course = static_cast<std::int16_t>(modShoalmarkCommon::wrapDegrees(int{v.course}));
    v.speed = r.single(4, "speed");
    if (!(v.speed >= 0 && v.speed < SpeedLimit))
        r.outOfRange(4, "speed", QStringLiteral("at least 0 and below %1 knots").arg(SpeedLimit));
    const QString &size = r.fields[5];
    if (size == u"S")
        v.sizeFactor = 0.05;
    else if (size == u"M")
        v.sizeFactor = 0.1;
    else if (size == u"L")
        v.sizeFactor = 0.15;
    v.hasSize = v.sizeFactor != 0;
    return v;
}

ScenarioChart readChartRecord(const Record &r)
{
    r.requireFields(4);
    ScenarioChart c;
    c.name = r.fields[1];
    c.refX = r.single(2, "chart left edge");
    c.refY = r.single(3, "chart top edge");
    c.width = r.single(4, "chart width");
    // A chart scale of no width or of a negative one cannot be set up; refuse it here, before
    // anything is applied.
    if (!(c.width > 0))
        r.outOfRange(4, "chart width", QStringLiteral("greater than 0"));
    return c;
}

// Finds and decodes the chart picture. The name comes from the file, which may come from
// anywhere, so it must name a file directly in the folder; anything else counts as missing.
void loadChartPicture(ScenarioChart &chart, const QString &folder, const Record &where)
{
    const QString what = QStringLiteral("chart file %1 named on %2").arg(quoted(chart.name), where.place());
    std::optional<QString> path;
    if (!chart.name.contains(QStringLiteral("..")))
        path = platform::findFile(folder, chart.name);
    if (!path)
        fail(err::FileNotFound, what);
    QByteArray bytes;
    try {
        bytes = platform::readWholeFile(*path, platform::PictureFileLimit);
    } catch (const RuntimeError &e) {
        fail(e.number(), what + withDetail(e));
    }
    QString problem;
    chart.picture = decodeChart(bytes, problem);
    if (chart.picture.isNull())
        fail(err::InvalidPicture, what + QStringLiteral(" is ") + problem);
}

QString oneLine(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

QString sizeLetter(double sizeFactor)
{
    if (sizeFactor == 0.15)
        return QStringLiteral("L");
    if (sizeFactor == 0.1)
        return QStringLiteral("M");
    if (sizeFactor == 0.05)
        return QStringLiteral("S");
    return {};
}

}   // namespace

void ParseCommandLine(const QString &text, QStringList &fields)
{
    fields.clear();
    fields.append(QString());
    if (text.isEmpty())
        return;
    for (const QString &part : text.split(u','))
        fields.append(part.trimmed());
}

ScenarioData ReadScenario(const QString &folder, const QString &fileName)
{
    std::optional<platform::TextInput> in;
    try {
        in.emplace(platform::TextInput::openInFolder(folder, fileName));
    } catch (const RuntimeError &e) {
        fail(e.number(), QStringLiteral("scenario file ") + quoted(fileName) + withDetail(e));
    }

    ScenarioData data;
    std::optional<ScenarioChart> chart;
    Record chartRecord;
    Record r;
    r.file = fileName;
    while (!in->atEnd()) {
        ++r.lineNumber;
        const QString line = in->readLine().toUpper().trimmed();
        if (line.isEmpty() || line.startsWith(u'\''))
            continue;
        const qsizetype blank = line.indexOf(u' ');
        r.keyword = blank < 0 ? line : line.left(blank);
        ParseCommandLine(blank < 0 ? QString() : line.mid(blank), r.fields);

        if (r.keyword == u"VESSEL") {
            if (data.vessels.size() == MaxScenarioVessels)
                fail(err::SubscriptOutOfRange,
                     QStringLiteral("a seventh vessel on %1; a scenario holds at most six").arg(r.place()));
            data.vessels.push_back(readVessel(r));
        } else if (r.keyword == u"DESCRIPTION") {
            data.description = r.fields.value(1);
        } else if (r.keyword == u"RANGES") {
            r.requireFields(3);
            data.ranges =
                ScenarioRanges{r.single(1, "lowest range"), r.single(2, "highest range"), r.single(3, "start range")};
        } else if (r.keyword == u"CHART") {
            chart = readChartRecord(r);
            chartRecord = r;
        } else if (r.keyword == u"POSITION") {
            r.requireFields(2);
            data.positionEast = r.single(1, "east coordinate");
            data.positionNorth = r.single(2, "north coordinate");
        }
    }
    if (data.vessels.empty())
        fail(err::SubscriptOutOfRange,
             QStringLiteral("scenario file %1 has no VESSEL line; it needs at least the own ship")
                 .arg(quoted(fileName)));
    // Only the last CHART line counts, so only its picture is loaded.
    if (chart) {
        loadChartPicture(*chart, folder, chartRecord);
        data.chart = std::move(chart);
    }
    return data;
}

std::unique_ptr<clsVessel> StartVessel(const ScenarioVessel &vessel)
{
    auto v = std::make_unique<clsVessel>();
    v->StartLon(vessel.east);
    v->StartLat(vessel.north);
    v->StartCourse(vessel.course);
    v->StartSpeed(vessel.speed);
    if (vessel.hasSize)
        v->VesselType(vessel.sizeFactor);
    v->ResetVessel();
    return v;
}

QImage RestoreChartPicture(QByteArray fileBytes)
{
    QString problem;
    QImage picture = decodeChart(std::move(fileBytes), problem);
    if (picture.isNull())
        fail(err::InvalidPicture, QStringLiteral("the chart file is ") + problem);
    return picture;
}

QString USSingle(const QString &text)
{
    QString us = text;
    us.replace(u',', u'.');
    return us;
}

QString USSingle(float value)
{
    return USSingle(platform::plainNumberText(value));
}

QStringList ScenarioFileLines(const QString &description, const QString &chartFile, float chartRefX, float chartRefY,
                              float chartWidth, const std::vector<SavedVesselRow> &rows, float lowest, float highest,
                              float start)
{
    const QString comma = QStringLiteral(",");
    QStringList lines;
    lines << QStringLiteral("DESCRIPTION ") + oneLine(description);
    lines << QStringLiteral("CHART ") + oneLine(chartFile) + comma + USSingle(chartRefX) + comma + USSingle(chartRefY)
                 + comma + USSingle(chartWidth);
    for (const SavedVesselRow &row : rows)
        lines << QStringLiteral("VESSEL ") + USSingle(oneLine(row.east)) + comma + USSingle(oneLine(row.north)) + comma
                     + USSingle(oneLine(row.course)) + comma + USSingle(oneLine(row.speed)) + comma
                     + sizeLetter(row.sizeFactor);
    lines << QStringLiteral("RANGES ") + USSingle(lowest) + comma + USSingle(highest) + comma + USSingle(start);
    return lines;
}

QString ScenarioTitle(const QString &firstLine)
{
    const qsizetype blank = firstLine.indexOf(u' ');
    return blank < 0 ? firstLine : firstLine.mid(blank + 1);
}

QString ScenarioListTitle(const QString &firstLine, const QString &fileName)
{
    QString title = ScenarioTitle(firstLine);
    const qsizetype tutorial = title.indexOf(QStringLiteral("TUTORIAL"), 0, Qt::CaseInsensitive);
    if (tutorial >= 0)
        title = title.left(tutorial) + QStringLiteral(" *");
    if (fileName.contains(QStringLiteral("DEFAULT"), Qt::CaseInsensitive))
        title += QStringLiteral(" (default)");
    return title;
}

QString DiscussionFileName(const QString &scenarioFileName)
{
    const qsizetype dot = scenarioFileName.indexOf(u'.');
    return (dot < 0 ? scenarioFileName : scenarioFileName.left(dot)) + QStringLiteral(".dsc");
}

}   // namespace modShoalmarkLand
