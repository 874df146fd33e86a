#pragma once
// The fatal-error sink. Every failure the program does not survive ends in
// ErrorManager::error, which leaves the display usable, keeps a crash log and
// a crash screenshot for the next start's report, and ends the process with
// status -1.
#include "JString.h"
#include "RuntimeClass.h"

class ErrorManager {
    JOV_DECLARE_RUNTIME_CLASS();

public:
    // The work the sink does in a device: release the mouse (input), save the
    // crash screenshot and leave full screen (graphics). A device installs its
    // step once it is fully built and removes it (null) when it is destroyed,
    // so the sink reaches a device only while it exists, and the engine layer
    // depends on no device code.
    using InputStep = void (*)();
    using GraphicsStep = void (*)(const JString& screenshotPath);

    ErrorManager();
    ErrorManager(const ErrorManager&) = delete;
    ErrorManager& operator=(const ErrorManager&) = delete;

    virtual RuntimeClass* getRuntimeClass() const;
    virtual ~ErrorManager() = default;

    // Never returns. Works before the engine exists, and from any thread: off
    // the main thread it leaves the device steps out and ends the process with
    // _exit, so no static destructor runs under the main thread's feet. An
    // error raised while it runs (in a device step, an exit handler or on
    // another thread) reports both messages as far as it can and ends with
    // _exit at once, without the steps.
    [[noreturn]] static void error(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

    // The name of an OpenGL error code, "Unknown error." outside the table.
    static JString getGLErrorString(unsigned code);

    static void setInputStep(InputStep step);
    static void setGraphicsStep(GraphicsStep step);
    // The input step of the SDL input device: the direct SDL calls that give
    // back the mouse (grab off, cursor shown).
    static void releaseInputGrab();

    // True on the thread that ran the program's static initialisation.
    static bool isMainThread();
    // True once error has been entered: the process is ending through it.
    static bool isRunning();
};

namespace error_detail {
inline const char* messageText(const char* text) { return text; }
inline const char* messageText(const JString& text) { return text.c_str(); }
}  // namespace error_detail

// The check form with the given reason (a const char* or a JString).
#define JOV_CHECK(expr, reason)                                                                          \
    do {                                                                                                 \
        if (!(expr)) {                                                                                   \
            ErrorManager::error("Error: %s\n Statement: %s\n Function: %s()\n File: %s\n Line: %d",      \
                                error_detail::messageText(reason), #expr, __func__, __FILE__, __LINE__); \
        }                                                                                                \
    } while (0)

#define JOV_ASSERT(expr) JOV_CHECK(expr, "Assertion failed.")

// The plain form: message is a const char* or a JString (build it with format).
#define JOV_FATAL(message)                                                                                      \
    ErrorManager::error("Error: %s\n Function: %s()\n File: %s\n Line: %d", error_detail::messageText(message), \
                        __func__, __FILE__, __LINE__)
