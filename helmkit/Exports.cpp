// The C exports. No exception crosses into the caller: a failure inside gives the result that
// means "nothing done".
#include "helmkit/Helmkit.h"

#include "helmkit/HelpViewer.h"
#include "helmkit/PdfReader.h"
#include "helmkit/SingleInstance.h"
#include "helmkit/WebBrowser.h"

#include <QString>
#include <exception>
#include <string>

namespace {

std::string text(const char *s)
{
    return s ? std::string(s) : std::string();
}

template <typename Result, typename Call>
Result guarded(Result onFailure, Call call) noexcept
{
    try {
        return call();
    } catch (const std::exception &e) {
        qWarning("helmkit: %s", e.what());
    } catch (...) {
        qWarning("helmkit: unexpected failure");
    }
    return onFailure;
}

}   // namespace

int InUse(const char *name)
{
    return guarded(0, [&] { return helmkitlib::inUse(text(name)); });
}

int KvHtmlHelp(const char *location)
{
    return guarded(0, [&] { return helmkitlib::openHelp(text(location)) ? 1 : 0; });
}

int ExecDefaultWebBrowser(const char *address)
{
    return guarded(0, [&] { return helmkitlib::execDefaultWebBrowser(QString::fromLocal8Bit(text(address))) ? 1 : 0; });
}

int TechSupportOnTheWeb(void)
{
    return guarded(0, [] { return helmkitlib::execDefaultWebBrowser(helmkitlib::supportPageAddress()) ? 1 : 0; });
}

unsigned char TestForAcrobat50(int, int, int, int, int)
{
    return guarded(static_cast<unsigned char>(0), [] { return helmkitlib::TestForAcrobat50(); });
}

int TestForAcrobat(int a, int b, int c, int d, int e)
{
    return static_cast<signed char>(TestForAcrobat50(a, b, c, d, e));
}

int TestForAcrobat16(int a, int b, int c, int d, int e)
{
    return TestForAcrobat50(a, b, c, d, e);
}
