#include "common/ProgramFolderStart.h"

#include "common/modShoalmarkCommon.h"
#include "platform/Dialogs.h"
#include "platform/FileLookup.h"
#include "platform/ProcessStart.h"

namespace modShoalmarkCommon {

bool RunProgramInFolder(const QString &programName, const QString &cantRunTitle)
{
    const QString shown = AppFolder() + programName;
    const std::optional<QString> path = platform::findFile(AppFolder(), programName);
    if (!path) {
        platform::msgBox(shown + QStringLiteral(" not found"), platform::MsgButtons::OK, platform::MsgIcon::Exclamation,
                         cantRunTitle);
        return false;
    }
    QString reason;
    if (platform::startDetachedAs(*path, programName, {}, &reason))
        return true;
    platform::msgBox(*path + QStringLiteral(" could not be started: ") + reason, platform::MsgButtons::OK,
                     platform::MsgIcon::Exclamation, cantRunTitle);
    return false;
}

}   // namespace modShoalmarkCommon
