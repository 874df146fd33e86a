#pragma once
// A crash by signal (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) would lose the
// log's buffered tail and leave no crash log for the next start's report. The
// handler writes them out, notes the signal in the log, the crash log and on
// standard error, then passes the signal on to the handler that was there
// before: the default action, which ends the process by that signal, or a
// sanitizer's, which reports the crash in its own words.
// Everything it writes is prepared here, as a handler may only make plain
// system calls.
class Logger;

namespace CrashSignals {

// Installs the handler for the log given (not owned; it must outlive the
// handler) and fixes the crash log's path now.
void install(Logger* logger);
// Puts back the handlers that were there before, before the log goes.
void uninstall();

}  // namespace CrashSignals
