#pragma once
// The engine's built-in command line: hidden at start, shown and hidden with
// left Shift + back-quote, drawn over the scene with the debug font. Lines
// printed into it are kept for good (and logged); a typed line runs as a
// command on Return. The commands change debug settings at run time, or end
// the program through the fatal-error path when asked to.
#include <cstdint>
#include <vector>

#include "JString.h"
#include "JovBase.h"

class Console : public JovBase {
    JOV_DECLARE_RUNTIME_CLASS();

public:
    static constexpr std::int32_t DEFAULT_VISIBLE_LINES = 40;

    Console();
    RuntimeClass* getRuntimeClass() const override;
    ~Console() override;

    // Toggle keys, typing and scrolling from the input device's key state.
    void tick(double t, double dt) override;
    void render() override;

    void print(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    virtual void executeCommand(const JString& command);

    // The lines render draws above the prompt: history[first] to
    // history[last], last directly above the prompt; first > last when none.
    void getVisibleRange(std::int32_t& first, std::int32_t& last) const;

    std::vector<JString> history;
    // history[scrollIndex] sits directly above the prompt; -1 only while empty.
    std::int32_t scrollIndex = -1;
    JString commandLine;
    bool bShown = false;
    // Older lines drawn above the one at scrollIndex.
    std::int32_t visibleLines = DEFAULT_VISIBLE_LINES;
};
