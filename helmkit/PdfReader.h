#pragma once
// The installation check for a PDF reader.

namespace helmkitlib {

// True when the desktop has a default program for PDF files or a known PDF reader is on PATH.
bool pdfReaderInstalled();

// 1 when a PDF reader is installed; else shows CAcrobatCheckDlg modally and gives 0.
unsigned char TestForAcrobat50();

}   // namespace helmkitlib
