#pragma once
// Scenario files (".tsd"): reading one whole into a value, the lines the save dialog writes,
// the titles of the scenario list and the name of a scenario's discussion file. Nothing here
// touches the globals or the windows; applying a scenario is the caller's work.
//
// A scenario file holds one record a line: a keyword, a blank and fields separated by commas.
//   DESCRIPTION title             CHART file,refX,refY,width     VESSEL east,north,course,speed,size
//   RANGES lowest,highest,start   POSITION east,north            ' a comment

#include "shoalmark/model/clsVessel.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QByteArray;

namespace modShoalmarkLand {

// Splits the text after a record's keyword at every comma: fields[0] is empty, fields 1 to n
// are the parts, each trimmed. An empty text gives no fields (fields holds only fields[0]).
void ParseCommandLine(const QString &text, QStringList &fields);

struct ScenarioVessel {
    float east = 0;
    float north = 0;
    std::int16_t course = 0;   // 0 to 359
    float speed = 0;
    bool hasSize = false;
    double sizeFactor = 0;   // S 0.05, M 0.1, L 0.15
};

struct ScenarioChart {
    QString name;     // as read, so in capitals
    QImage picture;   // the chart file decoded, its signature restored
    float refX = 0, refY = 0, width = 0;
};

struct ScenarioRanges {
    float lowest = 0, highest = 0, start = 0;
};

struct ScenarioData {
    QString description = QStringLiteral("(No scenario description)");
    std::optional<ScenarioChart> chart;          // the last CHART line; none: the chart stays as it was
    std::vector<ScenarioVessel> vessels;         // 1 to MaxScenarioVessels, the own ship first
    std::optional<ScenarioRanges> ranges;        // the last RANGES line; none: ranges stay as they were
    float positionEast = 0, positionNorth = 0;   // the last POSITION line, (0, 0) without one
};

constexpr int MaxScenarioVessels = 6;

// A vessel of a scenario as it starts: at its start place, course and speed, of its size when
// the file gives one.
std::unique_ptr<clsVessel> StartVessel(const ScenarioVessel &vessel);

// The values a vessel may start with. The save dialog accepts courses 0 to 359 and speeds 0
// to 99 as it reads its boxes, but writes a decimal comma as a point, so "359,6" is saved as
// 359.6 (a course of 360 after rounding, read as 0) and "99,5" as 99.5.
constexpr std::int16_t MaxScenarioCourse = 360;
constexpr float SpeedLimit = 100;   // knots, not reached

// Reads the scenario file called fileName in folder (found as a file system that ignores case
// would) and decodes the picture of its chart, a file directly in the same folder. Every fault
// is a platform::RuntimeError whose description names the problem, the file and the line:
// 53 the scenario or chart file is missing (a chart name that is not a plain file name counts
// as missing), 9 a record with too few fields, a seventh vessel or no vessel at all, 6 a value
// too large for its type, 380 a course, speed or chart width outside what the program can run
// with (above), 481 a chart that is not a picture or is cut short, and the errors of
// reading a file (platform::readWholeFile: 75 for one that is not a regular file or is larger
// than any real one).
ScenarioData ReadScenario(const QString &folder, const QString &fileName);

// A chart file's bytes with the GIF signature put back ("GIF89" over the first five bytes, the
// sixth and every later byte kept), decoded. Shorter than five bytes, not decodable, or cut
// short before the end of its picture's data: 481.
QImage RestoreChartPicture(QByteArray fileBytes);

// A value for a scenario file: every "," of the text replaced by ".", so files carry "." as
// the decimal point whatever the user's number format. A Single is first turned into its plain
// shortest text in the user's number format.
QString USSingle(const QString &text);
QString USSingle(float value);

// One vessel row of the save dialog: its boxes' texts as they stand and the vessel's size.
struct SavedVesselRow {
    QString east, north, course, speed;
    double sizeFactor = 0;
};

// The lines of a scenario file as the save dialog writes them: DESCRIPTION, CHART, one VESSEL
// a row, RANGES; numbers and box texts through USSingle. A line break inside a text would
// split its record, so it is written as a blank.
QStringList ScenarioFileLines(const QString &description, const QString &chartFile, float chartRefX, float chartRefY,
                              float chartWidth, const std::vector<SavedVesselRow> &rows, float lowest, float highest,
                              float start);

// The title of a scenario file's first line: the text after the first blank (the whole line
// without one), as it stands.
QString ScenarioTitle(const QString &firstLine);

// The scenario list's entry for a file: its title, cut before "TUTORIAL" (any case) and followed
// by " *" when it holds that word, then " (default)" when the file name holds "DEFAULT" (any case).
QString ScenarioListTitle(const QString &firstLine, const QString &fileName);

// The discussion file of a scenario file: the name up to its first "." followed by ".dsc".
QString DiscussionFileName(const QString &scenarioFileName);

}   // namespace modShoalmarkLand
