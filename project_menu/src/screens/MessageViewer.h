#pragma once
// A short list of status lines on a screen: each message is logged, word-
// wrapped to the view's width and appended; the newest lines are kept and
// drawn one below the other, optionally fading out some time after the
// latest message. Messages may carry a server's reply, so only what the
// font can show of them is kept. A word wider than the wrap width is kept
// whole on a line of its own, as the paragraph lays it out.
#include <cstdint>
#include <deque>

#include "JColor.h"
#include "JString.h"
#include "JovBase.h"
#include "V3.h"

class FontQuad;

class MessageViewer : public JovBase {
public:
    // Takes the view width and the medium font of the application root.
    MessageViewer();
    ~MessageViewer() override;

    void addMessage(const JString& text);

    // Does not run the base tick: the viewer has no children.
    void tick(double t, double dt) override;
    void render() override;

    const std::deque<JString>& getLines() const { return lines; }
    float getFade() const { return fade; }

    std::int32_t wrapWidth = 0;
    std::int32_t lineCount = 10;
    V3 position;
    float lineStep = -10.0f;
    JColor color{255, 255, 255, 255};
    std::int32_t drawFlags = 4;
    // 0 or less: the lines never fade.
    double displayTime = 0.0;
    bool bGrowUpward = false;
    bool bDimOlderLines = false;
    bool bHidden = false;
    FontQuad* font = nullptr;  // not owned

private:
    std::deque<JString> lines;
    double latestTime = 0.0;
    float fade = 0.0f;
};
