#pragma once
// Opens the address a link button chose, after the program has shut down,
// with the desktop's opener. Only web addresses and the local help page are
// opened, each as the opener's single argument: no shell ever sees them.
#include <sys/types.h>

#include <string>
#include <vector>

namespace AddressOpener {
// The desktop's document and browser opener.
constexpr const char* DEFAULT_OPENER = "xdg-open";

// The opener's argument vector for the address (the opener's name first),
// or an empty vector when the address may not be opened. The local help
// page is given as an absolute path under the working folder.
std::vector<std::string> arguments(const std::string& opener, const std::string& address,
                                   const std::string& workingFolder);

// Starts the opener (searched on PATH) without waiting for it, with SIGPIPE
// at its default. Returns its process id, or -1 when the address is refused
// or the opener cannot be started; either is reported on standard error,
// neither is fatal.
pid_t open(const std::string& address, const char* opener = DEFAULT_OPENER);
}  // namespace AddressOpener
