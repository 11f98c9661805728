#include "platform/FileListBox.h"

#include "platform/FolderListing.h"
#include "platform/RuntimeError.h"

namespace platform {

void FileListBox::Refresh()
{
    try {
        names = listFiles(Path, Pattern);
    } catch (const RuntimeError &) {
        names.clear();
    }
}

}   // namespace platform
