/*
 * Builds one CreditString for each entry of TEXT, then in each frame walks these children in
 * order, works out each line's height from its index and the scroll, and draws it in its own font.
 * Raising the scroll afterwards moves the text up. The same walk serves as the end test, which
 * looks at the height of the last line. The children must all be CreditStrings in reading order,
 * since process casts them without a check.
 */
#include "ContextEnding.h"

#include "CreditString.h"
#include "FontQuad.h"
#include "Language.h"
#include "MyGlobal.h"
#include "SpriteFont.h"

namespace {

// Line 0 starts at y 545, below the view.
constexpr int START_SCROLL = -545;
constexpr int LINE_SPACING = 22;
constexpr double DRIFT_DOWN = -1.0;
constexpr double CENTRE_X = 320.0;
constexpr int CENTRED = FontQuad::ALIGN_CENTER;
constexpr int VIEW_BOTTOM = 480;

constexpr Language::StringsEnum BLANK = Language::STRING_NULL;
// A blank entry takes up a full line. Three of them put the texts around them four spacings apart,
// which is 88 pixels.
constexpr Language::StringsEnum TEXT[ContextEnding::LINES] = {Language::ENDING1,
                                                              Language::ENDING2,
                                                              Language::ENDING3,
                                                              BLANK,
                                                              BLANK,
                                                              BLANK,
                                                              Language::ENDING4,
                                                              BLANK,
                                                              BLANK,
                                                              BLANK,
                                                              Language::ENDING5,
                                                              Language::ENDING6,
                                                              Language::ENDING7,
                                                              Language::ENDING8,
                                                              Language::ENDING9,
                                                              Language::ENDING10,
                                                              BLANK,
                                                              BLANK,
                                                              BLANK,
                                                              Language::ENDING11,
                                                              BLANK,
                                                              Language::ENDING12,
                                                              Language::ENDING13,
                                                              Language::ENDING14,
                                                              Language::ENDING15,
                                                              Language::ENDING16};

}  // namespace

ContextEnding::ContextEnding()
    : scroll(START_SCROLL), lineSpacing(LINE_SPACING), scrollSpeed(1), background(false, myGlobal()->bmp_sky) {
    background.targetSpeedY = DRIFT_DOWN;
    bDeleteWhenFinished = true;
    bCloseOnKey = true;
    bFadeIn = true;
    MyGlobal* app = myGlobal();
    for (Language::StringsEnum id : TEXT) {
        add(new CreditString(id, id == Language::ENDING11 ? app->spriteFontLarge : app->spriteFontMedium));
    }
}

ContextEnding::~ContextEnding() = default;

void ContextEnding::process() {
    // Goes before the text, which has to lie over the stars.
    background.process();
    int i = 0;
    int y = 0;
    bool walkedAll = true;
    for (BasicLink* node = head; node != nullptr; node = node->next) {
        // A child that is no longer live takes up no height, because i counts live lines only.
        if (!node->isLive()) continue;
        const auto* line = static_cast<const CreditString*>(node);
        y = i * lineSpacing - scroll;
        // A line above this limit is not drawn but still counts in i, so the lines below it keep
        // their places.
        if (y >= TOP_DRAWN) {
            line->pFont->drawText(CENTRE_X, y, line->text, CENTRED);
        }
        ++i;
        // The rest lie further below.
        if (y > VIEW_BOTTOM) {
            // After an early stop y belongs to a line below the view, not to one that has left at
            // the top, so the end test must not use it.
            walkedAll = false;
            break;
        }
    }
    // With all 26 lines live the last one has index 25 and starts at 25 * 22 + 545 = 1095. It
    // drops below -100 when the scroll reaches 651, 1196 steps after the start.
    if (walkedAll && i > 0 && y < TOP_GONE) bFinished = true;
    scroll += scrollSpeed;
}
