#include "plotwake/model/DemoFile.h"

#include "common/modShoalmarkCommon.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "platform/TextInput.h"
#include "platform/WholeNumber.h"

#include <cmath>
#include <limits>
#include <optional>

namespace modRadar {

using platform::RuntimeError;
namespace err = platform::err;

namespace {

const QString CrLf = QStringLiteral("\r\n");

QString quoted(const QString &text)
{
    return u'"' + text + u'"';
}

[[noreturn]] void fail(int number, const QString &what)
{
    platform::raiseError(number, platform::standardErrorText(number) + QStringLiteral(": ") + what);
}

// Blanks only, as the description's lines have always been trimmed (a tab stays).
QString trimBlanks(const QString &text)
{
    qsizetype from = 0, to = text.size();
    while (from < to && text[from] == u' ')
        ++from;
    while (to > from && text[to - 1] == u' ')
        --to;
    return text.mid(from, to - from);
}

QString oneLine(QString text)
{
    text.replace(CrLf, QStringLiteral(" "));
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

// A value as a message shows it, "." as the decimal point.
QString valueText(float value)
{
    return platform::plainNumberText(value, QStringLiteral("."));
}
QString valueText(double value)
{
    return platform::plainNumberText(value, QStringLiteral("."));
}

QString vesselName(int index)
{
    return index == 0 ? QStringLiteral("the own ship") : QStringLiteral("target %1").arg(index);
}

// The open demo file being read, with the place of each value for the messages.
class DemoReader {
public:
    DemoReader(const QString &folder, const QString &fileName) : m_file(fileName)
    {
        try {
            m_in.emplace(platform::TextInput::openInFolder(folder, fileName));
        } catch (const RuntimeError &e) {
            const QString detail = platform::errorDetail(e);
            fail(e.number(), QStringLiteral("the demo file ") + quoted(fileName)
                                 + (detail.isEmpty() ? QString() : QStringLiteral(" is ") + detail));
        }
    }

    QString line(const QString &what)
    {
        try {
            return m_in->readLine();
        } catch (const RuntimeError &e) {
            fail(e.number(), what + QStringLiteral(" in ") + quoted(m_file));
        }
    }

    QString field(const QString &what)
    {
        try {
            return m_in->readField();
        } catch (const RuntimeError &e) {
            fail(e.number(), what + QStringLiteral(" in ") + quoted(m_file));
        }
    }

    double number(const QString &what)
    {
        try {
            return m_in->readNumber();
        } catch (const RuntimeError &e) {
            if (e.number() == err::TypeMismatch)
                fail(e.number(), what + place() + QStringLiteral(" is not a number"));
            if (e.number() == err::Overflow)
                fail(e.number(), what + place() + QStringLiteral(" is too large"));
            fail(e.number(), what + QStringLiteral(" in ") + quoted(m_file));
        }
    }

    // " on line N of "file"", the line of the value read last.
    QString place() const
    {
        return QStringLiteral(" on line %1 of %2").arg(m_in->lineOfLastValue()).arg(quoted(m_file));
    }

    std::int16_t wholeNumber(const QString &what)
    {
        const double v = number(what);
        try {
            return platform::toInt16(v);
        } catch (const RuntimeError &) {
            fail(err::Overflow, what + place() + QStringLiteral(" is beyond a whole number's range"));
        }
    }

    float single(const QString &what)
    {
        const double v = number(what);
        if (!(std::fabs(v) <= std::numeric_limits<float>::max()))
            fail(err::Overflow, what + place() + QStringLiteral(" is too large"));
        return static_cast<float>(v);
    }

    double real(const QString &what)
    {
        const double v = number(what);
        if (!std::isfinite(v))
            fail(err::Overflow, what + place() + QStringLiteral(" is too large"));
        return v;
    }

    // Refuses the value read last (shown as its text) as outside what an exercise can run with.
    [[noreturn]] void outOfRange(const QString &what, const QString &value, const QString &limits) const
    {
        fail(err::InvalidPropertyValue, what + QStringLiteral(", ") + value + QStringLiteral(",") + place()
                                            + QStringLiteral(", is out of range; it must be ") + limits);
    }

    std::int16_t count() { return wholeNumber(QStringLiteral("the vessel count")); }

    bool atEnd() const { return m_in->atEnd(); }
    const QString &file() const { return m_file; }

private:
    QString m_file;
    std::optional<platform::TextInput> m_in;
};

}   // namespace

DemoStart DemoStartOf(const DemoData &demo)
{
    DemoStart start;
    start.motions.resize(demo.vessels.size());
    start.positions.resize(demo.vessels.size());
    for (std::size_t i = 0; i < demo.vessels.size(); ++i) {
        const DemoVessel &v = demo.vessels[i];
        VesselMotion &m = start.motions[i];
        m.VesselType = v.sizeFactor;
        m.IntendedCourse = v.course;
        m.IntendedSpeed = v.speed;
        m.ActualCourse = m.IntendedCourse;
        m.ActualSpeed = m.IntendedSpeed;
        // The own ship lies at the origin, the targets by bearing and range from it.
        if (i > 0)
            modShoalmarkCommon::VectorEndPoint(start.positions[0], start.positions[i], v.bearing, v.range);
    }
    return start;
}

double SizeFactorOfWord(const QString &word)
{
    const QString w = trimBlanks(word).toLower();
    if (w == u"s" || w == u"small")
        return 0.05;
    if (w == u"m" || w == u"medium")
        return 0.1;
    if (w == u"l" || w == u"large")
        return 0.15;
    return 0.0;
}

QString SizeWordOf(double sizeFactor)
{
    if (sizeFactor == 0.05)
        return QStringLiteral("SMALL");
    if (sizeFactor == 0.1)
        return QStringLiteral("MEDIUM");
    if (sizeFactor == 0.15)
        return QStringLiteral("LARGE");
    return {};
}

void AppendReflowedLine(QString &description, const QString &line)
{
    const QString l = trimBlanks(line);
    if (l.isEmpty()) {
        description += CrLf;
        return;
    }
    const QChar last = l.back();
    if (last == u'.' || last == u'?' || last == u':' || last == u'"')
        description += l + CrLf;
    else
        description += l + u' ';
}

DemoData ReadDemo(const QString &folder, const QString &fileName)
{
    DemoReader in(folder, fileName);
    DemoData demo;
    demo.title = in.line(QStringLiteral("the title line"));
    const std::int16_t n = in.count();
    if (n < 1 || n > MaxDemoVessels)
        fail(
            err::SubscriptOutOfRange,
            QStringLiteral("the vessel count %1%2 is not between 1 and %3").arg(n).arg(in.place()).arg(MaxDemoVessels));

    const QString degrees = QStringLiteral("from 0 to %1 degrees");
    for (int i = 0; i < n; ++i) {
        const QString name = vesselName(i);
        DemoVessel v;
        v.sizeFactor = SizeFactorOfWord(in.field(QStringLiteral("the size of ") + name));
        const QString course = QStringLiteral("the course of ") + name;
        v.course = in.wholeNumber(course);
        if (v.course < 0 || v.course > MaxDemoCourse)
            in.outOfRange(course, platform::plainNumberText(v.course), degrees.arg(MaxDemoCourse));
        const QString speed = QStringLiteral("the speed of ") + name;
        v.speed = in.single(speed);
        if (!(v.speed >= 0 && v.speed < DemoSpeedLimit))
            in.outOfRange(speed, valueText(v.speed),
                          QStringLiteral("at least 0 and below %1 knots").arg(DemoSpeedLimit));
        if (i > 0) {
            const QString bearing = QStringLiteral("the bearing of ") + name;
            v.bearing = in.single(bearing);
            if (!(v.bearing >= 0 && v.bearing <= MaxDemoBearing))
                in.outOfRange(bearing, valueText(v.bearing), degrees.arg(MaxDemoBearing));
            const QString range = QStringLiteral("the range of ") + name;
            v.range = in.real(range);
            if (!(v.range > 0 && v.range <= MaxDemoRange))
                in.outOfRange(range, valueText(v.range), QStringLiteral("above 0 and at most %1 nm").arg(MaxDemoRange));
        }
        demo.vessels.push_back(v);
    }
    while (!in.atEnd())
        AppendReflowedLine(demo.description, in.line(QStringLiteral("the description")));
    return demo;
}

QString ReadDemoDescription(const QString &folder, const QString &fileName)
{
    DemoReader in(folder, fileName);
    QString text = in.line(QStringLiteral("the title line")).toUpper() + CrLf + CrLf;
    const std::int16_t n = in.count();
    for (int i = 0; i < n; ++i)
        in.line(QStringLiteral("the line of ") + vesselName(i));
    while (!in.atEnd())
        AppendReflowedLine(text, in.line(QStringLiteral("the description")));
    return text;
}

QStringList DescriptionPieces(const QString &description)
{
    QStringList pieces;
    const qsizetype n = description.size();
    qsizetype start = 0;
    while (start < n) {
        qsizetype j = start + 81;
        while (j < n && description[j] != u' ' && description[j] != u'\n')
            ++j;
        const qsizetype end = j < n ? j + 1 : n;
        pieces.append(description.mid(start, end - start));
        start = end;
    }
    return pieces;
}

QStringList DemoFileLines(const QString &title, const std::vector<DemoRow> &rows, const QString &description)
{
    QStringList lines;
    lines.append(oneLine(title));
    lines.append(platform::signPositionText(static_cast<long long>(rows.size())));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const DemoRow &r = rows[i];
        QString line = SizeWordOf(r.sizeFactor) + QStringLiteral(", ") + oneLine(r.course) + QStringLiteral(", ")
                       + oneLine(r.speed);
        if (i > 0)
            line += QStringLiteral(", ") + oneLine(r.bearing) + QStringLiteral(", ") + oneLine(r.range);
        lines.append(line);
    }
    for (QString piece : DescriptionPieces(description)) {
        // A piece cut at a line feed ends with the text's own line break; the file's line end
        // stands for it, so that a stored demo reads back without an empty line added.
        if (piece.endsWith(CrLf))
            piece.chop(2);
        else if (piece.endsWith(u'\n'))
            piece.chop(1);
        lines.append(piece);
    }
    return lines;
}

std::optional<QString> StoredDemoPath(const QString &path)
{
    const qsizetype nameStart = path.lastIndexOf(u'/') + 1;
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot < nameStart)
        return path + QStringLiteral(".dem");
    if (QStringView(path).mid(dot + 1).compare(u"dem", Qt::CaseInsensitive) == 0)
        return path;
    return std::nullopt;
}

QString DemoListItem(const QString &title, const QString &fileName)
{
    // A Tab inside the title would be taken for the one before the file name.
    QString shown = title;
    shown.replace(u'\t', u' ');
    return QStringLiteral("  ") + shown + u'\t' + fileName;
}

QString DemoListFileName(const QString &item)
{
    return trimBlanks(item.mid(item.indexOf(u'\t') + 1));
}

}   // namespace modRadar
