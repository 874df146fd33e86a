#pragma once
// The program runs from the folder that holds its data archive. Started from
// elsewhere (a desktop launcher, another shell folder), it moves to the
// folder of its own executable when the archive lies there.
#include <string>

namespace StartFolder {
// When the working folder lacks the archive, changes to the folder of the
// executable path given. Returns true when the archive is in the working
// folder afterwards.
bool enter(const std::string& archiveName, const std::string& executablePath);
// The running program's own executable, from /proc; empty when unknown.
std::string executablePath();
}  // namespace StartFolder
