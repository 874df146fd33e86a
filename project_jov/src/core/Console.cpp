/*
 * Runs a command prompt inside the engine. While it is shown, tick turns typed characters into
 * commandLine, hands the line to executeCommand on Return, and moves scrollIndex through history
 * with the page keys. Output from print joins the same history, which render draws upwards from
 * the prompt. scrollIndex ties these together: it follows new lines only while it stands on the
 * newest one.
 */
#include "Console.h"

#include <cstdarg>
#include <cstdio>

#include "ErrorManager.h"
#include "FontGDI.h"
#include "Jov.h"
#include "JovGraphics.h"
#include "JovInput.h"
#include "KeyCodes.h"
#include "Logger.h"
#include "OutsideText.h"

JOV_IMPLEMENT_RUNTIME_CLASS(Console, JovBase::staticRuntimeClass(), nullptr)

namespace {

constexpr unsigned char CHAR_RETURN = 13;
constexpr unsigned char CHAR_BACKSPACE = 8;

// The prompt's cursor blinks in eighths of a second.
constexpr double CURSOR_BLINKS_PER_SECOND = 8.0;
constexpr int PROMPT_FROM_BOTTOM = 12;
constexpr int FIRST_LINE_FROM_BOTTOM = 22;
constexpr int LINE_HEIGHT = 10;
constexpr int LINE_INDENT = 8;

}  // namespace

Console::Console() { JOV_LOG("Console", "Starting console..."); }

Console::~Console() = default;

void Console::print(const char* fmt, ...) {
    // Tested before the push, which changes the size. An empty history passes too, as -1 equals 0
    // - 1, so the first line moves the index to 0. With five lines and the index at 2, the view
    // stays where the reader scrolled it.
    const bool onNewest = scrollIndex == static_cast<std::int32_t>(history.size()) - 1;
    JString line;
    va_list args;
    va_start(args, fmt);
    vformat(line, fmt, args);
    va_end(args);
    history.push_back(line);
    if (theJov != nullptr && theJov->logger != nullptr) {
        theJov->logger->log("> %s", line.c_str());
    }
    if (onNewest) {
        ++scrollIndex;
    }
}

void Console::tick(double /*t*/, double /*dt*/) {
    JovInput* const input = theJov->input;
    if (input == nullptr) {
        return;
    }
    // The previous key state makes the toggle fire once per press instead of on every tick the key
    // is held. The return skips typing and scrolling for that tick.
    if (input->keys[DIK_LSHIFT] != 0 && input->keys[DIK_GRAVE] != 0 && input->keysPrev[DIK_GRAVE] == 0) {
        bShown = !bShown;
        return;
    }
    if (!bShown) {
        return;
    }

    for (const char c : input->getTypedText()) {
        const unsigned char typed = static_cast<unsigned char>(c);
        if (typed == CHAR_RETURN) {
            // A copy, so an executeCommand override that changes commandLine does not alter its
            // own argument.
            const JString command = commandLine;
            executeCommand(command);
            commandLine.clear();
        } else if (typed == CHAR_BACKSPACE) {
            if (!commandLine.empty()) commandLine.pop_back();
        } else {
            const char typedText[] = {c, '\0'};
            commandLine += filterOutsideText(typedText);
        }
    }

    if (input->keys[DIK_PRIOR] != 0) {
        if (scrollIndex > 0) --scrollIndex;
    } else if (input->keys[DIK_NEXT] != 0) {
        if (!history.empty() && scrollIndex < static_cast<std::int32_t>(history.size()) - 1) ++scrollIndex;
    }
}

void Console::getVisibleRange(std::int32_t& first, std::int32_t& last) const {
    last = scrollIndex;
    // Both ends are inclusive: index 50 with 40 visible lines gives 10 to 50, which is 41 lines.
    // An empty history gives last = -1 and first = 0, so nothing is drawn.
    first = scrollIndex - visibleLines;
    if (first < 0) first = 0;
    // A negative line count shows nothing, like an empty history.
    if (visibleLines < 0) first = last + 1;
}

void Console::render() {
    if (!bShown || theJov->debugFont == nullptr || theJov->graphics == nullptr) {
        return;
    }
    FontGDI* const font = theJov->debugFont;
    const int height = theJov->graphics->screenHeight;
    // The product grows by one every eighth of a second, and even values show the cursor: 0.3 s
    // gives 2 and shows it, 0.4 s gives 3 and hides it.
    const bool cursorOn = static_cast<long long>(theJov->getFrameTime() * CURSOR_BLINKS_PER_SECOND) % 2 == 0;
    font->print(0, height - PROMPT_FROM_BOTTOM, cursorOn ? "> %s_" : "> %s", commandLine.c_str());

    std::int32_t first = 0, last = -1;
    getVisibleRange(first, last);
    int y = height - FIRST_LINE_FROM_BOTTOM;
    // Goes from the newest visible line to older ones while y moves up. At height 480 the prompt
    // is at 468, the first line at 458 and the next at 448.
    for (std::int32_t i = last; i >= first; --i, y -= LINE_HEIGHT) {
        font->print(LINE_INDENT, y, "%s", history[static_cast<std::size_t>(i)].c_str());
    }
}

void Console::executeCommand(const JString& command) {
    // sscanf gives 1 only when the word matches and a number follows. A bare "debug" therefore
    // ends in the unknown-command reply, while "debug 2 x" sets 2 and ignores the rest. An empty
    // line gets no reply.
    int intValue = 0;
    double doubleValue = 0.0;
    if (command == "error") {
        JOV_FATAL("Error requested.");
    } else if (std::sscanf(command.c_str(), "debug %d", &intValue) == 1) {
        theJov->debugLevel = intValue;
    } else if (std::sscanf(command.c_str(), "fps %lf", &doubleValue) == 1) {
        theJov->timer.start(doubleValue);
    } else if (std::sscanf(command.c_str(), "fontcache %d", &intValue) == 1) {
        if (theJov->graphics != nullptr) theJov->graphics->bEnableFontCache = intValue != 0;
    } else if (std::sscanf(command.c_str(), "rel %d", &intValue) == 1) {
        theJov->bRelease = intValue != 0;
    } else if (command == "crash") {
        JOV_FATAL("Crash requested.");
    } else if (!command.empty()) {
        print("Unknown command: %s", command.c_str());
    }
}
