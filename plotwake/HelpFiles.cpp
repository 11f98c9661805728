// Opening the compiled help files of the documentation folder.
#include "plotwake/modRadar.h"

#include "common/Documentation.h"
#include "common/HelmkitBinding.h"

#include <QFileInfo>

namespace modRadar {

void OpenHelp(const QString &file, const QString &topic)
{
    using namespace modShoalmarkCommon;
    // The file as it is named on disk, so that a difference of case alone still opens it.
    helmkit::guarded::KvHtmlHelp(HelpLocation(QFileInfo(DocsFilePath(file)).fileName(), topic));
}

}   // namespace modRadar
