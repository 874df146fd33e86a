#pragma once
// Runs the built program as a player would: on a private Xvfb display of the
// test program's own (so tests that run side by side never share a window), from a private
// folder holding links to the generated data, with HOME and
// U3_APP_DATA_PATH in a fresh temporary folder and a user configuration that
// asks for a window and names the first language. Keys go in through xdotool.
//
// Header only: the tests of the game layer include it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "FileAccessOverride.h"
#include "TestSupport.h"

namespace testsupport {

// An Xvfb of its own, stopped by its process id. A server that dies while
// starting or never takes a connection is replaced, twice at most; what the
// last one said goes to the test's output.
class PrivateDisplay {
public:
    PrivateDisplay() {
        for (int attempt = 0; attempt < 3 && name.empty(); ++attempt) {
            if (attempt > 0) stop();
            start();
        }
        if (name.empty())
            ADD_FAILURE() << "Xvfb did not start: three servers, each given 30 s to take a connection; the last said:\n"
                          << readWholeFile(errors());
    }
    // Its own server still running and answering. Once it is stopped, its
    // number is free for the next Xvfb of any test on the machine: a server
    // that answers there is not this one.
    bool alive() { return !name.empty() && !gone() && answers(name); }
    ~PrivateDisplay() { stop(); }
    // Only by the process that started it: a child forked from the test
    // (a death test) that exits runs this too, and must leave the server up.
    // A test stops it as a logout or a crash of the desktop stops the X
    // server under the programs on it.
    void stop() {
        if (pid > 0 && getpid() == owner) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
        pid = -1;
    }
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    std::string name;  // empty when Xvfb did not start

private:
    void start() {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid = fork();
        if (pid == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            const int log = open(errors().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(log, STDERR_FILENO);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                   "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        // The server writes its number and the newline in two calls, and dies
        // when the second finds the pipe closed: read up to the newline (or the
        // end, when it died first) before closing, however the two are
        // scheduled on a busy machine.
        std::string number;
        char c = 0;
        for (;;) {
            const ssize_t n = read(fds[0], &c, 1);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0 || c == '\n' || number.size() > 8) break;
            number += c;
        }
        close(fds[0]);
        if (number.empty() || c != '\n') return;
        // The number can come before the server takes connections: wait
        // until a client gets through, up to 30 s on a machine loaded by the
        // rest of the suite, unless the server has gone.
        const std::string candidate = ":" + std::to_string(std::atoi(number.c_str()));
        for (int tries = 0; tries < 300 && !gone(); ++tries) {
            if (answers(candidate)) {
                name = candidate;
                return;
            }
            usleep(100 * 1000);
        }
    }
    bool gone() {
        if (pid > 0 && waitpid(pid, nullptr, WNOHANG) == pid) pid = -1;
        return pid <= 0;
    }
    // The server's messages, kept beside the test's own files.
    static std::string errors() { return "xvfb-errors.txt"; }
    static bool answers(const std::string& display) {
        return std::system(("DISPLAY=" + display + " xdotool getmouselocation >/dev/null 2>&1").c_str()) == 0;
    }

    pid_t pid = -1;
    pid_t owner = getpid();
};

class ProgramRun {
public:
    // One display serves every run of a test program, one run at a time; a
    // display that went away (stopped from outside) is replaced.
    static PrivateDisplay& sharedDisplay() {
        static std::unique_ptr<PrivateDisplay> display;
        if (!display || !display->alive()) {
            display.reset();
            display = std::make_unique<PrivateDisplay>();
        }
        return *display;
    }

    // The program's run folder links the generated data; folders are made here.
    explicit ProgramRun(const std::string& dataDir = JOV_DATA_DIR)
        : program(dataDir + "/plumora"), runFolder(root.path() + "/run"), appData(root.path() + "/appdata") {
        mkdir(runFolder.c_str(), 0755);
        mkdir(appData.c_str(), 0755);
        mkdir((appData + "/2.80").c_str(), 0755);
        for (const char* file : {"Dodazed.dat", "Dodazed.cfg.static", "readme.htm"}) {
            symlink((dataDir + "/" + file).c_str(), (runFolder + "/" + file).c_str());
        }
        // A language chosen at an earlier start: no question before the menus.
        writeWholeFile(appData + "/2.80/Dodazed.cfg", "[JovGraphics]\nbFullScreen=No\n\n[Jov]\ndefaultLanguage=0\n");
    }
    ~ProgramRun() {
        if (pid > 0 && !done) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    // Replaces a linked data file by a file of the run's own.
    void replaceFile(const std::string& name, const std::string& bytes) {
        unlink((runFolder + "/" + name).c_str());
        writeWholeFile(runFolder + "/" + name, bytes);
    }

    bool start() {
        if (display.name.empty()) return false;
        pid = fork();
        if (pid == 0) {
            if (chdir(runFolder.c_str()) != 0) _exit(126);
            if (bWithoutFileAccessOverride && !dropFileAccessOverrideForGood()) _exit(125);
            if (bOutputUnread) {
                // Made here, so that no process ever holds its read end.
                int fds[2];
                if (pipe(fds) != 0) _exit(124);
                close(fds[0]);
                dup2(fds[1], STDOUT_FILENO);
                dup2(fds[1], STDERR_FILENO);
                close(fds[1]);
                // As a shell starts it, whatever the test's runner ignores.
                std::signal(SIGPIPE, SIG_DFL);
            } else {
                const int out = open((root.path() + "/stdout.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
                dup2(out, STDOUT_FILENO);
                dup2(out, STDERR_FILENO);
            }
            setenv("DISPLAY", display.name.c_str(), 1);
            setenv("HOME", root.path().c_str(), 1);
            setenv("U3_APP_DATA_PATH", appData.c_str(), 1);
            setenv("SDL_VIDEODRIVER", "x11", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            // The OpenGL driver is unloaded with SDL at shutdown; what it
            // keeps shows as leaks of an unknown module that no suppression
            // can name. The in-process tests check the program's own objects.
            setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
            execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        return pid > 0;
    }

    // The log of the run: with U3_APP_DATA_PATH set it is in the run folder.
    std::string log() const {
        return fileExists(runFolder + "/Dodazed.log") ? readWholeFile(runFolder + "/Dodazed.log") : "";
    }
    std::string output() const { return readWholeFile(root.path() + "/stdout.txt"); }
    // The milliseconds a log's clock counted from its first line holding the
    // one text through the next line holding the other: each line starts
    // with "+" and the milliseconds since the line before, when any passed.
    // -1 when either line is missing.
    static long millisecondsBetween(const std::string& log, const std::string& from, const std::string& to) {
        const std::size_t start = log.find(from);
        if (start == std::string::npos) return -1;
        const std::size_t end = log.find(to, start);
        if (end == std::string::npos) return -1;
        long milliseconds = 0;
        for (std::size_t line = log.find('\n', start); line != std::string::npos && line < end;
             line = log.find('\n', line + 1)) {
            if (log.compare(line + 1, 1, "+") == 0) milliseconds += std::atol(log.c_str() + line + 2);
        }
        return milliseconds;
    }
    std::string savedFile(const std::string& name) const { return appData + "/2.80/" + name; }

    // Polls the log until it holds the text; false after the time-out or
    // when the program ended first.
    bool waitForLog(const std::string& text, double seconds) {
        return waitFor([&] { return log().find(text) != std::string::npos; }, seconds);
    }
    // The screen on top, as the log names it at each change ("Showing
    // ContextMain."): empty before the first.
    std::string screen() const { return lastScreenIn(log(), std::string::npos); }
    // The screen on top where the log first holds the text: the change the
    // log names last before it. Empty when the log does not hold the text or
    // names no screen before it.
    std::string screenBefore(const std::string& text) const {
        const std::string whole = log();
        const std::size_t at = whole.find(text);
        return at == std::string::npos ? "" : lastScreenIn(whole, at);
    }
    // How many screen changes the log holds so far.
    int screenChanges() const {
        const std::string text = log();
        int n = 0;
        for (std::size_t at = text.find("activateTop(): Showing "); at != std::string::npos;
             at = text.find("activateTop(): Showing ", at + 1))
            ++n;
        return n;
    }
    // Polls until the named screen is on top; the bound is a failure limit
    // for a loaded machine, not a pace.
    bool waitForScreen(const std::string& name, double seconds = SCREEN_SECONDS) {
        return waitFor([&] { return screen() == name; }, seconds);
    }
    static constexpr double SCREEN_SECONDS = 90.0;
    static constexpr double WINDOW_SECONDS = 90.0;

    template <class Condition>
    bool waitFor(Condition condition, double seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            if (condition()) return true;
            if (ended()) return condition();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    // The exit status, or -1000 when it did not end in time (it is killed).
    int waitForExit(double seconds) {
        if (!waitFor([&] { return ended(); }, seconds)) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            pid = -1;
            return -1000;
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
    }

    // An xdotool command on the run's display; its output.
    std::string xdotool(const std::string& arguments) const {
        return outputOf("DISPLAY=" + display.name + " timeout 20 xdotool " + arguments + " 2>/dev/null");
    }
    // The colour ("#RRGGBB") of a pixel of a window of the display ("root"
    // for the whole screen), read from outside the program; empty when none
    // could be read.
    std::string pixelOf(const std::string& window, int x, int y) const {
        const std::string output = outputOf("DISPLAY=" + display.name + " timeout 20 import -window " + window +
                                            " -crop 1x1+" + std::to_string(x) + "+" + std::to_string(y) +
                                            " -depth 8 txt:- 2>/dev/null");
        // After the header line: "0,0: (r,g,b)  #RRGGBB  srgb(r,g,b)".
        const size_t hash = output.find("  #");
        return hash == std::string::npos ? "" : output.substr(hash + 2, 7);
    }
    // The colours of a rectangle of a window of the display, read from
    // outside the program as pixelOf reads one: the bytes R, G, B of each
    // pixel, top row first; empty when none could be read.
    std::string pixelsOf(const std::string& window, int x, int y, int width, int height) const {
        const std::string output = outputOf("DISPLAY=" + display.name + " timeout 20 import -window " + window +
                                            " -crop " + std::to_string(width) + "x" + std::to_string(height) + "+" +
                                            std::to_string(x) + "+" + std::to_string(y) + " -depth 8 rgb:- 2>/dev/null");
        return output.size() == size_t(width) * size_t(height) * 3 ? output : std::string();
    }
    // Finds the program's window, focuses it and puts the pointer over it,
    // so that keys reach it. The window comes a while after the start, on a
    // loaded machine many seconds later: it is looked for until it shows,
    // the program ends or the failure limit passes. Empty when there is none.
    std::string focusWindow() {
        std::string window;
        waitFor(
            [&] {
                window = xdotool("search --onlyvisible --class orv");
                window = window.substr(0, window.find('\n'));
                return !window.empty();
            },
            WINDOW_SECONDS);
        if (window.empty()) return window;
        xdotool("windowfocus --sync " + window);
        xdotool("mousemove --window " + window + " 10 10");
        return window;
    }
    // Presses the keys (xdotool names, "alt+F4") as a person does, for a
    // tenth of a second: the program sees a press even when its frame on a
    // busy machine outlasts it. A combination whose keys must still be down
    // at the frame that reads them is held with Player::holdUntil instead.
    void pressKey(const std::string& keys) { xdotool("keydown " + keys + " sleep 0.1 keyup " + keys); }
    // Whether the program has ended; its status stays for waitForExit.
    bool ended() {
        if (pid <= 0) return true;
        if (done) return true;
        if (waitpid(pid, &status, WNOHANG) == pid) done = true;
        return done;
    }
    void signal(int number) const { kill(pid, number); }
    pid_t processId() const { return pid; }

    // Set before start(): the program meets file modes even when the test
    // runs as root, so a file of mode 000 is unreadable to it.
    bool bWithoutFileAccessOverride = false;
    // Set before start(): the program's standard output and error go into a
    // pipe that nobody reads, as into a pager since quit; output() is empty.
    bool bOutputUnread = false;
    std::string program;
    TempDir root;
    std::string runFolder;
    std::string appData;
    PrivateDisplay& display = sharedDisplay();

private:
    // What a shell command wrote to its standard output, bytes as they came.
    // The commands run under `timeout`, a failure limit for a loaded
    // machine: one that it stopped fails the test, named.
    static std::string outputOf(const std::string& command) {
        std::string output;
        if (FILE* pipe = popen(command.c_str(), "r")) {
            char buffer[4096];
            for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
            const int status = pclose(pipe);
            if (WIFEXITED(status) && WEXITSTATUS(status) == TIMED_OUT)
                ADD_FAILURE() << "stopped unfinished after its time-out: " << command;
        }
        return output;
    }
    static constexpr int TIMED_OUT = 124;  // timeout's status for a command it stopped
    // The screen the log names last before the offset (npos: the whole log).
    static std::string lastScreenIn(const std::string& text, std::size_t before) {
        const std::string mark = "activateTop(): Showing ";
        const std::size_t at = text.rfind(mark, before);
        if (at == std::string::npos) return "";
        const std::size_t from = at + mark.size();
        const std::size_t end = text.find(".\n", from);
        return end == std::string::npos ? "" : text.substr(from, end - from);
    }

    pid_t pid = -1;
    int status = 0;
    bool done = false;

public:
    // Before the start: the application-data folder moves to the path given
    // (its parents made), with the user configuration written there.
    void moveAppData(const std::string& folder) {
        for (std::size_t slash = folder.find('/', 1); slash != std::string::npos; slash = folder.find('/', slash + 1)) {
            mkdir(folder.substr(0, slash).c_str(), 0755);
        }
        mkdir(folder.c_str(), 0755);
        mkdir((folder + "/2.80").c_str(), 0755);
        writeWholeFile(folder + "/2.80/Dodazed.cfg", readWholeFile(appData + "/2.80/Dodazed.cfg"));
        appData = folder;
    }
    // Before the start: this run uses the other run's folders, as a second
    // start of the program from the same place does.
    void shareFoldersWith(const ProgramRun& other) {
        runFolder = other.runFolder;
        appData = other.appData;
    }
    // Starts as start() does, with these variables set over its own: the
    // program is started through a script of the run's that sets them.
    bool startWith(const std::vector<std::pair<std::string, std::string>>& variables) {
        auto quoted = [](const std::string& text) {
            std::string out = "'";
            for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
            return out + "'";
        };
        std::string script = "#!/bin/sh\n";
        for (const auto& variable : variables)
            script += "export " + variable.first + "=" + quoted(variable.second) + "\n";
        script += "exec " + quoted(program) + "\n";
        const std::string path = root.path() + "/start-with.sh";
        writeWholeFile(path, script);
        chmod(path.c_str(), 0755);
        const std::string kept = program;
        program = path;
        const bool started = start();
        program = kept;
        return started;
    }
};

}  // namespace testsupport
