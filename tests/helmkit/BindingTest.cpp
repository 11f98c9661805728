// The programs' binding to libhelmkit.so: looked up by library and export name at the first
// call; a missing library or export is a run-time error at that call.
#include "HelmkitTestSupport.h"
#include "platform/RuntimeError.h"
#include "support/ScriptedResponder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <dlfcn.h>

using namespace helmkittest;

// A separate process, since a library once loaded stays loaded: there the program folder has
// no library and the standard search path none either.
TEST(HelmkitBinding, MissingLibraryIsErrorFiftyThreeAtTheCall)
{
    QTemporaryDir empty;
    Probe probe({empty.path() + QLatin1Char('/'), QStringLiteral("SHOALMARK")});
    EXPECT_EQ(probe.nextLine(), QStringLiteral("error 53 File not found: libhelmkit.so"));
}

TEST(HelmkitBinding, HelpCallersGetAMessageNamingTheLibraryInsteadOfAnError)
{
    QTemporaryDir empty;
    Probe probe({QStringLiteral("--guarded-help"), empty.path(), QStringLiteral("Tessaran Docs/shoalmarkhelp.chm")});
    EXPECT_EQ(probe.nextLine(), QStringLiteral("message File not found: libhelmkit.so"));
    EXPECT_EQ(probe.nextLine(), QStringLiteral("result 0"));
    EXPECT_EQ(probe.finish(), 0);
}

TEST(HelmkitBinding, MissingExportIsErrorFourFiftyThree)
{
    BoundLibrary library;
    try {
        helmkit::entryPoint("KvHtmlHelpA");
        FAIL() << "no error";
    } catch (const platform::RuntimeError &e) {
        EXPECT_EQ(e.number(), 453);
        EXPECT_EQ(e.description(), QStringLiteral("Can't find DLL entry point KvHtmlHelpA in libhelmkit.so"));
    }
}

TEST(HelmkitBinding, ProgramFolderIsSearchedFirst)
{
    // A damaged file of that name in the program folder is taken, and refused, even though the
    // library is loaded already.
    BoundLibrary library;
    helmkit::entryPoint("InUse");
    QTemporaryDir folder;
    ASSERT_TRUE(writeFile(folder.filePath(QStringLiteral("libhelmkit.so")), "not a library"));
    modShoalmarkCommon::overrideAppFolder(folder.path());
    helmkit::resetBinding();
    testsupport::ScriptedResponder responder;
    try {
        helmkit::KvHtmlHelp(QStringLiteral("plain.chm"));
        FAIL() << "no error";
    } catch (const platform::RuntimeError &e) {
        EXPECT_EQ(e.number(), platform::err::ErrorLoadingDll);
        EXPECT_TRUE(e.description().contains(folder.filePath(QStringLiteral("libhelmkit.so"))));
    }
    // The guarded variant shows the same text, and that alone, and carries on.
    EXPECT_EQ(helmkit::guarded::KvHtmlHelp(QStringLiteral("plain.chm")), 0);
    ASSERT_EQ(responder.messages().size(), 1u);
    EXPECT_TRUE(responder.lastMessage().text.contains(QStringLiteral("libhelmkit.so")));
    EXPECT_EQ(responder.lastMessage().icon, platform::MsgIcon::Critical);
}

TEST(HelmkitBinding, CallGoesThroughToTheLibraryOfTheProgramFolder)
{
    BoundLibrary library;
    QTemporaryDir runtime;
    const QString name = uniqueName(QStringLiteral("BINDING"));
    {
        EnvSetting folder("XDG_RUNTIME_DIR", runtime.path());
        EXPECT_EQ(helmkit::InUse(name), 0);
    }
    // This process holds the name now.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    Probe other({programFolder(), name}, env);
    EXPECT_EQ(other.nextLine(), "1");

    // Looked up once, from the library in the program folder.
    void *address = helmkit::entryPoint("InUse");
    EXPECT_EQ(helmkit::entryPoint("InUse"), address);
    void *handle = ::dlopen(QFile::encodeName(programFolder() + QStringLiteral("libhelmkit.so")).constData(),
                            RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(::dlsym(handle, "InUse"), address);
    ::dlclose(handle);
}

// Only the seven exports are visible; the library's own copy of the platform layer is not.
TEST(HelmkitBinding, LibraryExportsOnlyItsSevenNames)
{
    QProcess nm;
    nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"),
                                    programFolder() + QStringLiteral("libhelmkit.so")});
    ASSERT_TRUE(nm.waitForFinished(30000));
    ASSERT_EQ(nm.exitCode(), 0);
    QStringList names;
    for (const QString &line :
         QString::fromLocal8Bit(nm.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (parts.size() == 3 && parts[1] != QLatin1String("A"))   // "A": the linker's own marks
            names << parts[2];
    }
    names.sort();
    EXPECT_EQ(names, QStringList({"ExecDefaultWebBrowser", "InUse", "KvHtmlHelp", "TechSupportOnTheWeb",
                                  "TestForAcrobat", "TestForAcrobat16", "TestForAcrobat50"}));
}
