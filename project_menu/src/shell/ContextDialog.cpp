/*
 * Shows a message box with an optional title, wrapped text and up to two buttons on top of a
 * frozen screen. The captions, text and answer pointer are set first; createItems() then measures
 * them, sizes the panel and places everything from the top down. Each tick looks for a clicked
 * button, writes its number through the answer pointer and marks the dialog finished.
 */
#include "ContextDialog.h"

#include <algorithm>
#include <cmath>

#include "ContextManager.h"
#include "FontQuad.h"
#include "Global.h"
#include "Jov.h"
#include "JovGraphics.h"
#include "Language.h"
#include "MenuButton.h"
#include "MenuGroup.h"
#include "MenuLook.h"
#include "RenderableText.h"
#include "TextLine.h"
#include "TextParagraph.h"
#include "TextPhrase.h"

namespace {
const JColor WHITE(255, 255, 255, 255);
// The panel reaches this far beyond the content on every side.
constexpr float PANEL_MARGIN = 50.0f;
constexpr float MIN_CONTENT_WIDTH = 192.0f;
constexpr float MIN_WIDTH_WITH_BUTTONS = 330.0f;
constexpr float BUTTON_ROW_HEIGHT = 50.0f;
constexpr float BUTTON_OFFSET = 85.0f;
constexpr int BUTTON_WIDTH = 160;
// Left aligned, no centring: each phrase starts where the last one ended.
constexpr std::int32_t PHRASE_ALIGNMENT = FontQuad::ALIGN_TOP | FontQuad::ALIGN_LEFT;

// Without a graphics device, 640 stands in, so the text still gets a width limit.
int fovWidth() { return theJov->graphics != nullptr ? theJov->graphics->fovWidth : 640; }
}  // namespace

ContextDialog::ContextDialog() : button1Caption(menulook::text(Language::OK)) { bDeleteWhenFinished = true; }

ContextDialog::~ContextDialog() = default;

// Everything is assigned before createItems(), which reads it once: a caption or text changed
// later would not reach the items already built. The int behind answer must outlive the dialog,
// because tickContents() writes through it.
ContextDialog* ContextDialog::askYesNo(ContextManager* stack, const JString& title_, const JString& text_,
                                       int* answer) {
    ContextDialog* dialog = new ContextDialog();
    dialog->title = title_;
    dialog->text = text_;
    dialog->button1Caption = menulook::text(Language::YES);
    dialog->button2Caption = menulook::text(Language::NO);
    dialog->pAnswer = answer;
    dialog->createItems();
    stack->pushContext(dialog);
    return dialog;
}

void ContextDialog::createItems() {
    // -1 means no button was clicked, and it stays if the dialog closes in another way.
    if (pAnswer != nullptr) *pAnswer = -1;
    FontQuad* medium = pGlobal->fontMedium;
    FontQuad* large = pGlobal->fontLarge;
    const TextParagraph paragraph(text, medium, int(std::trunc(double(fovWidth()) * 0.75)));

    float width = MIN_CONTENT_WIDTH;
    float height = 0.0f;
    // Line spacing is a quarter more than the font's height, cut to whole units: a height of 20
    // gives 25.
    const int lineStep = int(std::trunc(double(medium->lineHeight) * 1.25));
    if (!title.empty()) {
        width = std::max(width, float(large->getTextSize(title).width));
        height = float(large->lineHeight) + height + float(lineStep);
    }
    width = std::max(width, float(paragraph.width));
    height += float(paragraph.getCount() * lineStep);
    const int buttons = int(!button1Caption.empty()) + int(!button2Caption.empty());
    if (buttons > 0) {
        // One blank line separates the text from the button row.
        height = float(lineStep) + height + BUTTON_ROW_HEIGHT;
        width = std::max(width, MIN_WIDTH_WITH_BUTTONS);
    }
    // With a button to aim at, only that button (or Escape) answers.
    if (buttons <= 1) bCloseOnKey = true;
    // The content is never narrower than it is high, so long texts do not give a tall, thin panel.
    width = std::max(width, height);

    const float x = position.x;
    const float y = position.y;
    const float z = position.z;
    // Counts down from the content's top edge, relative to the dialog's centre. Each block must
    // lower it by the same amount it added to height above, or the items drift out of the panel.
    float cursor = 0.5f * height;
    addTail(new MenuGroup(x, y, z, JString(), width + 2.0f * PANEL_MARGIN, height + 2.0f * PANEL_MARGIN));

    if (!title.empty()) {
        RenderableText* heading = new RenderableText(x, y + cursor, z, title, large, WHITE);
        heading->bShadow = false;
        addTail(heading);
        cursor -= float(large->lineHeight + lineStep);
    }
    for (BasicLink* l = paragraph.head; l != nullptr; l = l->next) {
        const TextLine* line = static_cast<TextLine*>(l);
        int offset = -line->width / 2;
        for (BasicLink* p = line->head; p != nullptr; p = p->next) {
            const TextPhrase* phrase = static_cast<TextPhrase*>(p);
            // Text without a colour of its own turns white; other colours are kept.
            const JColor color = phrase->color.getWord() == TEXT_COLOR_DEFAULT.getWord() ? WHITE : phrase->color;
            RenderableText* run = new RenderableText(x + float(offset), y + cursor, z, phrase->text, medium, color);
            run->alignment = PHRASE_ALIGNMENT;
            run->bShadow = false;
            addTail(run);
            offset += phrase->width;
        }
        cursor -= float(lineStep);
    }

    if (buttons > 0) {
        // Lands 25 above the content's bottom edge, the middle of the 50-high button row. Two
        // lines with a step of 25 and no title make a height of 125: the cursor goes from 62.5 to
        // 12.5, and the row stands at -37.5.
        const float row = y + (cursor - float(lineStep) - 25.0f);
        // A lone button stands in the middle, whichever caption it carries.
        const float left = buttons == 1 ? x : x - BUTTON_OFFSET;
        const float right = buttons == 1 ? x : x + BUTTON_OFFSET;
        if (!button1Caption.empty()) {
            pButton1 = new MenuButton(left, row, z, button1Caption, JString());
            pButton1->setWidth(BUTTON_WIDTH);
            addTail(pButton1);
        }
        if (!button2Caption.empty()) {
            pButton2 = new MenuButton(right, row, z, button2Caption, JString());
            pButton2->setWidth(BUTTON_WIDTH);
            addTail(pButton2);
        }
    }
}

void ContextDialog::onActivate(bool bFirst) {
    if (bFirst) menulook::playSound("pop", 1.0f);
}

void ContextDialog::tickContents(double t, double dtStep) {
    Context::tickContents(t, dtStep);
    // The answer is written before the finished flag, so the stack's check
    // later in this frame already sees it.
    if (pButton1 != nullptr && pButton1->wasClicked()) {
        // 0 is the first button, YES in askYesNo(), and 1 the second, NO; testing the answer as a
        // truth value would reverse it.
        if (pAnswer != nullptr) *pAnswer = 0;
        bFinished = true;
    }
    if (pButton2 != nullptr && pButton2->wasClicked()) {
        if (pAnswer != nullptr) *pAnswer = 1;
        bFinished = true;
    }
}

void ContextDialog::renderContents() {
    // The screen below is drawn but never ticked here, so it stays frozen.
    if (prev != nullptr) static_cast<Context*>(prev)->renderContext();
    Context::renderContents();
}
