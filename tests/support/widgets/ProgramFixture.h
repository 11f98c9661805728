#pragma once
// A fresh program for every window test: its own program folder (a copy of a fixture folder with
// the built support library beside it), the test clock, a responder that answers and records
// every message, the end of the process as an event, the shared globals at their start values,
// and no window left loaded afterwards. Each program's fixture derives from it, names its
// fixture folder and puts its own globals back in resetProgram.
//
//   class LandFixture : public testsupport::ProgramFixture {
//       LandFixture() : ProgramFixture(QStringLiteral(TEST_FIXTURES_DIR "/land/")) {}
//       void resetProgram() override { modShoalmarkLand::resetGlobals(); }
//   };

#include "support/ProcessEndRecorder.h"
#include "support/ScriptedResponder.h"

#include "platform/Clock.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

class QWidget;

// Readable failure messages for Qt texts.
void PrintTo(const QString &s, std::ostream *os);

namespace testsupport {

// The program folder of the build: the programs, libhelmkit.so and the shipped data.
QString builtProgramFolder();

// The single-instance lock that a program's Main takes lives for the whole test process. It
// goes into a private folder of this process, so an in-process start meets neither a running
// program nor another test run. Must run before the first start.
void usePrivateLockFolder();

// Every window that is visible, in no particular order.
QList<QWidget *> visibleWindows();

// Unloads every loaded window, newest first, and lets Qt delete them.
void unloadAllWindows();

class ProgramFixture : public ::testing::Test {
protected:
    explicit ProgramFixture(QString fixtureFolder) : m_fixtureFolder(std::move(fixtureFolder)) {}

    void SetUp() override;
    void TearDown() override;

    // Puts the program's own globals back to their start values (before and after each test).
    virtual void resetProgram() {}

    // --- the program folder
    QString programFolder() const { return m_folder; }
    // Copies every data file of a folder into the program folder (a file there is replaced).
    void copyFolder(const QString &from);
    void writeProgramFile(const QString &name, const QByteArray &content);
    void removeProgramFile(const QString &name);

    // The test clock's tick when the test began.
    std::int64_t startTick() const { return m_startTick; }

    platform::ManualClock clock;
    ScriptedResponder responder;
    ProcessEndRecorder processEnd;

private:
    void resetEverything();

    QString m_fixtureFolder;
    QTemporaryDir m_dir;
    QString m_folder;
    QString m_savedTitle;
    std::int64_t m_startTick = 0;
};

}   // namespace testsupport
