#pragma once
// Opening compiled help at a topic, keeping the process's current directory in order between
// calls (the programs pass locations relative to their folder).

#include <string>

namespace helmkitlib {

// The current directory as it was at the start of the last openHelp call; empty before the
// first call (or when it could not be read).
extern std::string SavedHelpDirectory;

// Puts back SavedHelpDirectory, saves the present directory, changes to the location's folder
// and starts a help viewer on viewerText(location). True when a viewer was started.
bool openHelp(const std::string &location);

// The text the viewer gets: the location without its folder, with "::/" before the topic.
std::string viewerText(const std::string &location);

// Starts a viewer on "file" or "file::topic", relative to the current directory: the program
// that HELMKIT_HELP_VIEWER names (given the same text with the file as an absolute path),
// else the first known viewer of compiled help on PATH, else the desktop's default program for
// the file's kind (given the file only). Every viewer gets the file as an absolute path. False
// when none was started, and for an empty file name.
bool startHelpViewer(const std::string &text);

}   // namespace helmkitlib
