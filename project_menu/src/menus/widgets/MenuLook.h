#pragma once
// What every menu widget and screen shares: the front end's text colours, the
// view's half sizes the layouts hang on, the sounds looked up by name and the
// click test of the widget family.
#include "JColor.h"
#include "JString.h"

class Context;
class RenderableText;

namespace menulook {

inline const JColor COLOR_NORMAL(128, 192, 255, 255);
inline const JColor COLOR_HOVER(255, 255, 255, 255);
inline const JColor COLOR_DIMMED(64, 96, 128, 255);
// A panel's title. The panel is the button's bar stretched, whose middle
// rows must stay dark for the buttons' light-blue captions; the dimmed
// colour reaches 3.2:1 even on black, so the title is a lighter grey-blue.
inline const JColor COLOR_PANEL_TITLE(144, 168, 192, 255);
inline const JColor COLOR_WHITE(255, 255, 255, 255);
inline const JColor COLOR_TEXT_SHADOW(0, 0, 0, 64);

// The view's width and height halved by integer division (W/2 and H/2 of
// the layouts), 320 and 240 without a graphics device.
float halfViewWidth();
float halfViewHeight();

// The text of a string id in the current language.
JString text(int stringId);

// The sound resource, which must exist, played at a random pitch, or at the
// given frequency ratio.
void playSound(const char* name);
void playSound(const char* name, float frequency);

// The title every menu screen shows, centred near the top of the view in
// the large font.
RenderableText* makeTitle(const JString& text);
// A widget's hint, one line standing 4 px above the bottom of the view in
// the small font: shadowed, or the disabled hint plain while disabled.
void drawHint(const JString& hint, const JString& disabledHint, bool disabled);

// A mouse button went down in this frame.
bool mousePressed();

// The screen being ticked or drawn; null outside the engine frame.
Context* currentScreen();

// The screen under the given one on the stack, drawn frozen behind a panel;
// nothing when it is the bottom screen.
void renderScreenBelow(Context* screen);

}  // namespace menulook
