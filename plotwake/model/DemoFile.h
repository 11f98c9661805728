#pragma once
// Demonstration files (".dem"): reading one whole into a value, the vessels where it starts
// them, the lines a stored demo is written as, the re-flow of description lines and the entries of the demo list. Nothing here
// touches the globals or the windows; applying a demo is the caller's work.
//
// A demo file is read as list input (fields end at a comma or a line end, "." as the decimal
// point):
//   title                                  the whole first line, commas included
//   N                                      vessels, own ship included, 1 to 6
//   size, course, speed                    the own ship, at the origin
//   size, course, speed, bearing, range    one line per target, N - 1 of them
//   description ...                        every further line, to the end of the file
// Size words are SMALL, MEDIUM and LARGE (or S, M, L, in any case, blanks around allowed).

#include "common/VesselRecords.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace modRadar {

inline constexpr int MaxDemoVessels = 6;
// The values a demo's vessels may hold, those the typed-in window accepts (a course of 360, as
// a scenario may have, counts as north).
inline constexpr std::int16_t MaxDemoCourse = 360;
inline constexpr float DemoSpeedLimit = 100;   // knots, not reached
inline constexpr float MaxDemoBearing = 360;   // degrees true
inline constexpr double MaxDemoRange = 250;    // nm; a range must be above 0

struct DemoVessel {
    double sizeFactor = 0.0;   // 0.05, 0.1, 0.15, or 0 for a size word of no size
    std::int16_t course = 0;   // ordered course, degrees true
    float speed = 0.0f;        // ordered speed, knots
    float bearing = 0.0f;      // true bearing from the own ship (targets only)
    double range = 0.0;        // nm from the own ship (targets only)
};

struct DemoData {
    QString title;
    std::vector<DemoVessel> vessels;   // the own ship first, then the targets
    QString description;               // re-flowed, lines joined by CR LF
};

// Reads the demo file called fileName in folder (found as a file system that ignores case
// would). Every fault is a platform::RuntimeError whose description names the problem and the
// file: 53 no such file, 62 fewer lines or fields than the count asks for, 9 a count outside 1 to
// 6, 13 a field that is not a number (an empty field reads as 0), 6 a number too large for its
// field, 380 a value outside its limits above (course 0 to 360 once rounded, speed 0 to below
// 100 kt, bearing 0 to 360, range above 0 up to 250 nm; named with its line), and the errors of
// reading a file.
DemoData ReadDemo(const QString &folder, const QString &fileName);

// A demo's vessels where it starts them, the own ship first: each on its ordered course at its
// ordered speed, the own ship at the origin, the targets by bearing and range from it.
struct DemoStart {
    std::vector<VesselMotion> motions;
    std::vector<VesselPosition> positions;
};
DemoStart DemoStartOf(const DemoData &demo);

// The size factor of a size word: trimmed and without regard to case, "s" or "small" 0.05,
// "m" or "medium" 0.1, "l" or "large" 0.15, any other word 0.
double SizeFactorOfWord(const QString &word);
// The size word a demo is written with: "SMALL", "MEDIUM" or "LARGE" for exactly 0.05, 0.1 or
// 0.15, nothing for any other value.
QString SizeWordOf(double sizeFactor);

// Appends one description line as read to a description: blanks around it removed; an empty
// line adds CR LF, a line ending in ".", "?", ":" or a double quote adds itself and CR LF, any
// other line itself and one blank. So the lines of a paragraph join into one.
void AppendReflowedLine(QString &description, const QString &line);

// The description text as a stored demo writes it, one piece a line: a piece runs to the first
// blank or line feed that stands more than 80 characters after its first character (that
// character included), or to the end of the text. An empty text gives no lines.
QStringList DescriptionPieces(const QString &description);

// One vessel row of a demo to store: its size, and the texts of its boxes as typed (bearing
// and range only for targets).
struct DemoRow {
    double sizeFactor = 0.0;
    QString course, speed, bearing, range;
};

// The lines of a demo file for a title, the vessel rows (the own ship first) and a
// description: the title, the count in the sign position (" 3"), one line a vessel with its
// fields joined by ", ", then the description's pieces. A line break inside the title or a
// box's text would split its line and shift every later field, so it is written as a blank.
QStringList DemoFileLines(const QString &title, const std::vector<DemoRow> &rows, const QString &description);

// The path a demo is stored at, from the path the save dialog gave: as it is when its file name
// ends in ".dem" (in any case), with ".dem" added when the name has no extension, and nothing
// when it has another one: a demo never takes the place of a file of another kind.
std::optional<QString> StoredDemoPath(const QString &path);

// The entry of the demo list for a file: two blanks, the title (a Tab in it shown as a blank),
// a Tab, the file name.
QString DemoListItem(const QString &title, const QString &fileName);
// The file name of a demo list entry: the text behind its first Tab (the whole text without
// one), blanks around it removed.
QString DemoListFileName(const QString &item);

// What the description window shows for a demo: its title in capitals, an empty line, and the
// re-flowed description behind the vessel lines, which are skipped by the count the file
// gives. Errors as for ReadDemo (62 when the file ends before the vessel lines do).
QString ReadDemoDescription(const QString &folder, const QString &fileName);

}   // namespace modRadar
