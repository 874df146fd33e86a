/*
 * Collects typed characters into a name and adds it to the profile list once it is accepted. Each
 * tick feeds the frame's typed text through typeChar, then updates the shown text and the OK
 * button, and last checks for acceptance. That order lets a name typed and confirmed within one
 * frame be accepted at once.
 */
#include "ContextNewUser.h"

#include <cmath>

#include "FontQuad.h"
#include "Global.h"
#include "Jov.h"
#include "JovInput.h"
#include "Language.h"
#include "MenuButton.h"
#include "MenuGroup.h"
#include "MenuLook.h"
#include "RenderableText.h"

namespace {
// Every character a name may hold, in the order the list was kept.
constexpr char ALLOWED_NAME_CHARS[] =
    "!\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_'abcdefghijklmnopqrstuvwxyz{|} ";
// One is subtracted for the terminating zero. The apostrophe stands in the list twice, so the 94
// entries are 93 different characters.
static_assert(sizeof ALLOWED_NAME_CHARS - 1 == 94, "the name characters are a list of 94");
}  // namespace

ContextNewUser::ContextNewUser() {
    bCloseOnEscape = false;
    bDeleteWhenFinished = true;
    menulook::playSound("pop");
    addTail(new MenuGroup(0.0f, 0.0f, 0.0f, menulook::text(Language::ENTERYOURNAME), 512.0f, 256.0f));
    pNameText = new RenderableText(0.0f, 50.0f, 0.0f, JString(), pGlobal->fontLarge, menulook::COLOR_WHITE);
    pNameText->bShadow = false;
    pNameText->alignment = FontQuad::ALIGN_LEFT;
    addTail(pNameText);
    pOkButton = new MenuButton(0.0f, -80.0f, 0.0f, menulook::text(Language::OK), JString());
    pOkButton->setWidth(128);
    addTail(pOkButton);
}

ContextNewUser::~ContextNewUser() = default;

bool ContextNewUser::isAllowedNameChar(unsigned char c) {
    for (const char* p = ALLOWED_NAME_CHARS; *p != 0; ++p) {
        if (static_cast<unsigned char>(*p) == c) return true;
    }
    return false;
}

void ContextNewUser::typeChar(unsigned char c) {
    if (c == CHAR_BACKSPACE) {
        if (typedName.empty()) return;
        menulook::playSound("pop", 2.0f);
        // Removes the last character; the empty case has returned above, as pop_back needs a
        // non-empty string.
        typedName.pop_back();
    } else if (c != 0 && typedName.size() < size_t(MAX_NAME_LENGTH) && isAllowedNameChar(c)) {
        menulook::playSound("pop");
        typedName.push_back(char(c));
    }
}

void ContextNewUser::tickContents(double t, double dtStep) {
    Context::tickContents(t, dtStep);
    // Every character typed since the last frame, in order: a fast typist's
    // letters often share a frame. Return accepts what stands before it.
    bool returnTyped = false;
    if (const JovInput* input = theJov->input) {
        for (const char typed : input->getTypedText()) {
            const unsigned char c = static_cast<unsigned char>(typed);
            // Text after an accepting Return is dropped: "Bob", Return, "x" gives "Bob". With an
            // empty name, Return goes on to typeChar, which ignores it.
            if (c == CHAR_RETURN && !typedName.empty()) {
                returnTyped = true;
                break;
            }
            typeChar(c);
        }
    }

    // The cursor changes state every eighth of a second: shown from 0 to 0.125, hidden until 0.25.
    const bool cursorOn = static_cast<long long>(std::trunc(8.0 * t)) % 2 == 0;
    // Measured with the underscore even while the cursor is hidden, so the centred name does not
    // shift sideways as it blinks.
    const int w = pGlobal->fontLarge->getTextSize(typedName + "_").width;
    pNameText->position.x = float(-w / 2);
    pNameText->updateVisuals();
    pNameText->text = cursorOn ? typedName + "_" : typedName;

    pOkButton->bDisabled = typedName.empty();
    if (!pOkButton->bDisabled && ((pOkButton->bHover && menulook::mousePressed()) || returnTyped)) {
        pGlobal->profiles.add(typedName);
        bFinished = true;
    }
}

void ContextNewUser::renderContents() {
    // Drawn first, so that this screen's own contents land on top of it.
    menulook::renderScreenBelow(this);
    Context::renderContents();
}
