#include "shoalmark/model/FatalError.h"

#include "platform/Dialogs.h"
#include "platform/ProcessEnd.h"

using namespace platform;

namespace modShoalmarkLand {

void ReportFatalError(const QString &errorText, const QString &place, const QString &detail)
{
    msgBox(QStringLiteral("Error: ") + errorText + QStringLiteral("\r\n") + QStringLiteral(" occurred at ") + place
               + QStringLiteral("\r\n") + detail,
           MsgButtons::OK, MsgIcon::Critical, QStringLiteral("Fatal Error"));
    endProcess(1);
}

}   // namespace modShoalmarkLand
