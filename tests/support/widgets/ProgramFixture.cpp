#include "support/widgets/ProgramFixture.h"

#include "common/HelmkitBinding.h"
#include "common/modShoalmarkCommon.h"
#include "platform/Dialogs.h"
#include "platform/ProcessEnd.h"
#include "platform/Random.h"
#include "platform/widgets/Forms.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QWidget>

void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace testsupport {

QString builtProgramFolder()
{
    return QStringLiteral(TEST_PROGRAM_FOLDER "/");
}

void usePrivateLockFolder()
{
    static QTemporaryDir folder;   // created with access for this user only
    static const bool set = [] {
        if (!folder.isValid())
            return false;
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder.path()));
        return true;
    }();
    ASSERT_TRUE(set) << "no private folder for the single-instance lock";
}

QList<QWidget *> visibleWindows()
{
    QList<QWidget *> shown;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            shown.append(w);
    return shown;
}

void unloadAllWindows()
{
    while (platform::LoadedForms::count() > 0)
        platform::LoadedForms::unload(platform::LoadedForms::list().last());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ProgramFixture::SetUp()
{
    usePrivateLockFolder();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(m_dir.isValid());
    m_folder = m_dir.path() + QStringLiteral("/program/");
    ASSERT_TRUE(QDir().mkpath(m_folder));
    copyFolder(m_fixtureFolder);
    // The support library is found in the program folder, as in the built one.
    ASSERT_TRUE(QFile::link(builtProgramFolder() + QLatin1String(helmkit::LibraryFileName),
                            m_folder + QLatin1String(helmkit::LibraryFileName)));

    resetEverything();
    m_savedTitle = platform::programTitle();
    modShoalmarkCommon::overrideAppFolder(m_folder);
    helmkit::resetBinding();
    platform::setClock(&clock);
    m_startTick = clock.tickCount();
}

void ProgramFixture::TearDown()
{
    unloadAllWindows();
    // An end or error left behind by a handler must not surface in the next test.
    try {
        platform::rethrowDeferredException();
    } catch (...) {
    }
    platform::setClock(nullptr);
    modShoalmarkCommon::overrideAppFolder(QString());
    helmkit::resetBinding();
    platform::setProgramTitle(m_savedTitle);
    resetEverything();
}

void ProgramFixture::copyFolder(const QString &from)
{
    const QDir source(from);
    for (const QString &name : source.entryList(QDir::Files)) {
        if (name.endsWith(QLatin1String(".py")))
            continue;   // a fixture's generator is no program data
        QFile::remove(m_folder + name);
        ASSERT_TRUE(QFile::copy(source.filePath(name), m_folder + name)) << name.toStdString();
    }
}

void ProgramFixture::writeProgramFile(const QString &name, const QByteArray &content)
{
    QFile f(m_folder + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << name.toStdString();
    ASSERT_EQ(f.write(content), content.size());
}

void ProgramFixture::removeProgramFile(const QString &name)
{
    ASSERT_TRUE(QFile::remove(m_folder + name)) << name.toStdString();
}

void ProgramFixture::resetEverything()
{
    resetProgram();
    modShoalmarkCommon::resetGlobals();
    platform::resetRandom();
}

}   // namespace testsupport
