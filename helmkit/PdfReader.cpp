#include "helmkit/PdfReader.h"

#include "helmkit/CAcrobatCheckDlg.h"
#include "helmkit/CHelmkitApp.h"
#include "platform/Dialogs.h"
#include "platform/FileAssociation.h"
#include "platform/ProcessStart.h"

#include <QString>

namespace helmkitlib {

namespace {
const char *const KnownReaders[] = {"evince",   "okular", "atril",   "xreader", "xpdf",
                                    "qpdfview", "mupdf",  "zathura", "epdfview"};
}

bool pdfReaderInstalled()
{
    if (!platform::defaultProgramForMimeType(QStringLiteral("application/pdf")).isEmpty())
        return true;
    for (const char *reader : KnownReaders) {
        if (!platform::findProgram(QString::fromLatin1(reader)).isEmpty())
            return true;
    }
    return false;
}

unsigned char TestForAcrobat50()
{
    if (pdfReaderInstalled())
        return 1;
    if (CHelmkitApp::canShowWindows()) {
        CAcrobatCheckDlg dialog;
        platform::showModal(dialog);
    } else {
        qWarning("helmkit: no PDF reader is installed (Acrobat Reader 5.0 or 6.0 is needed)");
    }
    return 0;
}

}   // namespace helmkitlib
