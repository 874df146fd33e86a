/*
 * Draws the score table straight from the settings record, so a reset made on the options screen
 * shows the next time this one renders. The tick refreshes the pulse colour, and renderContents
 * then asks rowColor which row gets it. Leaving goes through the quit button, while the options
 * button pushes another screen on top.
 */
#include "ContextHighScores.h"

#include <cmath>
#include <cstring>
#include <string>

#include "ContextHighScoresOptions.h"
#include "ContextManager.h"
#include "ContextPre.h"
#include "FontQuad.h"
#include "Global.h"
#include "Language.h"
#include "MenuButton.h"
#include "MenuButtonQuit.h"
#include "MenuLook.h"
#include "RenderableText.h"

ContextHighScores::ContextHighScores() {
    bDeleteWhenFinished = true;
    pPreLayer = pGlobal->contextPre;
    addTail(menulook::makeTitle(menulook::text(Language::HIGHSCORES)));
    MenuButtonQuit* ok = new MenuButtonQuit(-menulook::halfViewWidth() + 100.0f, -menulook::halfViewHeight() + 50.0f,
                                            0.0f, menulook::text(Language::OK), JString());
    ok->setWidth(128);
    addTail(ok);
    pOptionsButton = new MenuButton(menulook::halfViewWidth() - 148.0f, -menulook::halfViewHeight() + 50.0f, 0.0f,
                                    menulook::text(Language::HIGHSCOREOPTIONSDOTS), JString());
    addTail(pOptionsButton);
}

ContextHighScores::~ContextHighScores() = default;

JColor ContextHighScores::pulseColor(double t) {
    // The sine is shifted into 0..1 to serve as a mixing factor; at 16 radians per second the
    // colour pulses about two and a half times a second.
    const float f = float(0.5 + 0.5 * std::sin(16.0 * t));
    return JColor(JColor(128, 255, 0, 255), JColor(192, 255, 128, 255), f);
}

JColor ContextHighScores::rowColor(int place) const {
    // A highlight place of -1, as set after a reset, matches no row, so the whole table is white.
    return place == pGlobal->profiles.highlightPlace ? highlightColor : menulook::COLOR_WHITE;
}

void ContextHighScores::tickContents(double t, double dtStep) {
    Context::tickContents(t, dtStep);
    highlightColor = pulseColor(t);
    if (pOptionsButton->wasClicked()) pGlobal->contextManager->pushContext(new ContextHighScoresOptions());
}

void ContextHighScores::renderContents() {
    Context::renderContents();
    FontQuad* font = pGlobal->fontMedium;
    for (int place = 0; place < Config::HIGH_SCORE_COUNT; ++place) {
        const HighScoreEntry& entry = pGlobal->config.highScores[place];
        // Rows go downward: place 0 is at y 150, place 9 at 150 - 270 = -120.
        const float y = ROW_TOP - ROW_STEP * float(place);
        const JColor color = rowColor(place);
        // The length is bounded by the array, so a name that fills it without a terminating zero
        // is not read past its end.
        const size_t length = strnlen(entry.playerName, sizeof entry.playerName);
        const JString name = length > 0 ? JString(std::string(entry.playerName, length)) : JString("...");
        font->drawTextAt(V3(-250.0f, y, 0.0f), color, 0, name);
        font->drawTextAt(V3(0.0f, y, 0.0f), color, FontQuad::ALIGN_RIGHT, format("%d", int(entry.wave)));
        font->drawTextAt(V3(250.0f, y, 0.0f), color, FontQuad::ALIGN_RIGHT, pGlobal->formatNumber(entry.score));
    }
}
