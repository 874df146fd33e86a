#pragma once
// Instruction counts for the benchmarks: the program runs itself once more
// under valgrind's callgrind, with an environment variable telling the child
// to run only the counted work, and collection switched on inside one
// function only (--toggle-collect). Run from a release build: valgrind
// cannot run a sanitizer build, and the count is then unavailable (-1).
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace benchsupport {

// Whether this process is the child that callgrind runs.
inline bool isCallgrindChild(const char* childVariable) {
    return std::getenv(childVariable) != nullptr;
}

// The instructions counted inside functions matching `function` (a
// callgrind pattern), divided by `per`; -1 when callgrind could not run.
inline double callgrindInstructions(const char* self, const char* childVariable, const char* function, double per) {
    char outTemplate[] = "/tmp/bench_callgrind_XXXXXX";
    const int fd = mkstemp(outTemplate);
    if (fd < 0) return -1.0;
    close(fd);
    const std::string out = outTemplate;
    const std::string command = std::string(childVariable) + "=1 valgrind --tool=callgrind --collect-atstart=no " +
                                "--toggle-collect='" + function + "' --callgrind-out-file=" + out + " '" + self +
                                "' > /dev/null 2>&1";
    double result = -1.0;
    if (std::system(command.c_str()) == 0) {
        std::ifstream file(out);
        std::string line;
        while (std::getline(file, line)) {
            if (line.rfind("totals:", 0) == 0 || line.rfind("summary:", 0) == 0) {
                std::istringstream fields(line.substr(line.find(':') + 1));
                double total = 0.0;
                if (fields >> total) result = total / per;
                break;
            }
        }
    }
    std::remove(out.c_str());
    return result;
}

}  // namespace benchsupport
