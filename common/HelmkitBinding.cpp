#include "common/HelmkitBinding.h"

#include "common/Documentation.h"
#include "common/modShoalmarkCommon.h"
#include "platform/Dialogs.h"
#include "platform/FileAssociation.h"
#include "platform/RuntimeError.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>
#include <map>
#include <string>

namespace helmkit {

namespace {

struct Binding {
    void *library = nullptr;
    std::map<std::string, void *> entries;
};

Binding &binding()
{
    static Binding b;
    return b;
}

void *loadLibrary()
{
    const QString path = modShoalmarkCommon::AppFolder() + QLatin1String(LibraryFileName);
    if (QFileInfo::exists(path)) {
        // The library's symbols stay its own (RTLD_LOCAL): nothing of it binds to ours.
        if (void *handle = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL))
            return handle;
        // There but unusable (damaged, wrong machine): say so rather than "not found".
        platform::raiseError(platform::err::ErrorLoadingDll,
                             QStringLiteral("Error in loading DLL: ") + QString::fromLocal8Bit(::dlerror()));
    }
    if (void *handle = ::dlopen(LibraryFileName, RTLD_NOW | RTLD_LOCAL))
        return handle;
    platform::raiseError(platform::err::FileNotFound,
                         QStringLiteral("File not found: ") + QLatin1String(LibraryFileName));
}

template <typename Function>
Function lookUp(const char *exportName)
{
    return reinterpret_cast<Function>(entryPoint(exportName));
}

QByteArray ansi(const QString &text)
{
    return text.toLocal8Bit();
}

template <typename Call>
int reportingFailure(Call call)
{
    try {
        return call();
    } catch (const platform::RuntimeError &e) {
        platform::msgBox(e.description(), platform::MsgButtons::OK, platform::MsgIcon::Critical);
        return 0;
    }
}

void missingProgram(modShoalmarkCommon::NeededProgram kind, const QString &title)
{
    platform::msgBox(modShoalmarkCommon::MissingProgramMessage(kind), platform::MsgButtons::OK,
                     platform::MsgIcon::Critical, title);
}

}   // namespace

void resetBinding()
{
    Binding &b = binding();
    b.library = nullptr;
    b.entries.clear();
}

void *entryPoint(const char *exportName)
{
    Binding &b = binding();
    const auto found = b.entries.find(exportName);
    if (found != b.entries.end())
        return found->second;
    if (!b.library)
        b.library = loadLibrary();
    void *address = ::dlsym(b.library, exportName);
    if (!address) {
        platform::raiseError(platform::err::CantFindDllEntryPoint,
                             QStringLiteral("Can't find DLL entry point %1 in %2")
                                 .arg(QString::fromLatin1(exportName), QLatin1String(LibraryFileName)));
    }
    b.entries.emplace(exportName, address);
    return address;
}

int InUse(const QString &name)
{
    static_assert(sizeof(int) == 4);
    return lookUp<int (*)(const char *)>("InUse")(ansi(name).constData());
}

int KvHtmlHelp(const QString &location)
{
    return lookUp<int (*)(const char *)>("KvHtmlHelp")(ansi(location).constData());
}

int ExecDefaultWebBrowser(const QString &address)
{
    return lookUp<int (*)(const char *)>("ExecDefaultWebBrowser")(ansi(address).constData());
}

int TechSupportOnTheWeb()
{
    return lookUp<int (*)()>("TechSupportOnTheWeb")();
}

int TestForAcrobat50(int a, int b, int c, int d, int e)
{
    return lookUp<unsigned char (*)(int, int, int, int, int)>("TestForAcrobat50")(a, b, c, d, e);
}

int TestForAcrobat(int a, int b, int c, int d, int e)
{
    return lookUp<int (*)(int, int, int, int, int)>("TestForAcrobat")(a, b, c, d, e);
}

int TestForAcrobat16(int a, int b, int c, int d, int e)
{
    // Only the low byte of this export's result has a meaning.
    return lookUp<int (*)(int, int, int, int, int)>("TestForAcrobat16")(a, b, c, d, e) & 0xFF;
}

namespace guarded {

int KvHtmlHelp(const QString &location)
{
    return reportingFailure([&] {
        const int result = helmkit::KvHtmlHelp(location);
        if (result == 0)
            missingProgram(modShoalmarkCommon::NeededProgram::HelpViewer, QStringLiteral("Can't open help"));
        return result;
    });
}

int ExecDefaultWebBrowser(const QString &address)
{
    // The library's last resort, the desktop's opener, starts even where it has no browser to
    // hand the address to, and then fails unseen.
    if (!platform::webBrowserAvailable()) {
        missingProgram(modShoalmarkCommon::NeededProgram::WebBrowser, QStringLiteral("Can't open web page"));
        return 0;
    }
    return reportingFailure([&] { return helmkit::ExecDefaultWebBrowser(address); });
}

}   // namespace guarded

}   // namespace helmkit
