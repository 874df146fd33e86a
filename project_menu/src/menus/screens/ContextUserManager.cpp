/*
 * Lists the profiles as clickable rows above three buttons and applies changes directly to the
 * shared profile list. The tick sets which buttons are usable, lets the base class process them,
 * then handles Add or Delete, and finally treats a mouse press as a possible row choice. rowAt and
 * renderContents share the same row constants, which keeps the clickable bands and the drawn names
 * aligned.
 */
#include "ContextUserManager.h"

#include "ContextManager.h"
#include "ContextNewUser.h"
#include "FontQuad.h"
#include "Global.h"
#include "Language.h"
#include "MenuButtonQuit.h"
#include "MenuGroup.h"
#include "MenuLook.h"

ContextUserManager::ContextUserManager() {
    bDeleteWhenFinished = true;
    menulook::playSound("pop");
    addTail(new MenuGroup(0.0f, 0.0f, 0.0f, menulook::text(Language::PLAYERS), 600.0f, 384.0f));
    pAddButton = new MenuButton(-160.0f, -128.0f, 0.0f, menulook::text(Language::ADDPLAYER), JString());
    pAddButton->setWidth(128);
    addTail(pAddButton);
    pDeleteButton = new MenuButton(0.0f, -128.0f, 0.0f, menulook::text(Language::DELETEPLAYER), JString());
    pDeleteButton->setWidth(128);
    pDeleteButton->questionText = menulook::text(Language::CONFIRM);
    addTail(pDeleteButton);
    pDoneButton = new MenuButtonQuit(160.0f, -128.0f, 0.0f, menulook::text(Language::DONE), JString());
    pDoneButton->setWidth(128);
    addTail(pDoneButton);
}

ContextUserManager::~ContextUserManager() = default;

int ContextUserManager::rowAt(V3 point) const {
    for (MenuButton* button : {pAddButton, pDeleteButton, pDoneButton}) {
        if (button->isPointInside(point)) return -1;
    }
    if (point.x < -ROW_HALF_WIDTH || point.x >= ROW_HALF_WIDTH) return -1;
    const int count = pGlobal->profiles.getCount();
    for (int row = 0; row < count; ++row) {
        // Each band excludes its lower edge and includes its upper one, so neighbours never
        // overlap: row 1 has its top at 120 and holds y above 90 up to 120.
        const float top = ROW_TOP - ROW_STEP * float(row);
        if (point.y > top - ROW_STEP && point.y <= top) return row;
    }
    return -1;
}

void ContextUserManager::tickContents(double t, double dtStep) {
    ProfileList& profiles = pGlobal->profiles;
    // Set before the base tick, so the buttons are processed with the current count. Add still
    // works with seven profiles and is disabled at eight; Delete needs at least two.
    pAddButton->bDisabled = profiles.getCount() > MOST_TO_ADD_TO;
    pDeleteButton->bDisabled = profiles.getCount() <= 1;
    Context::tickContents(t, dtStep);
    if (pAddButton->wasClicked()) {
        pGlobal->contextManager->pushContext(new ContextNewUser());
        // This screen finishes together with the push, so it does not remain beneath the name
        // entry.
        bFinished = true;
    } else if (pDeleteButton->wasClicked()) {
        profiles.remove(profiles.current);
    }
    if (menulook::mousePressed()) {
        const int row = rowAt(mouseWorld);
        // A press outside the rows gives -1 and leaves the current profile alone.
        if (row >= 0) profiles.setCurrent(row);
    }
}

void ContextUserManager::renderContents() {
    menulook::renderScreenBelow(this);
    Context::renderContents();
    const ProfileList& profiles = pGlobal->profiles;
    FontQuad* font = pGlobal->fontMedium;
    const JString marker(1, char(MARKER_SYMBOL));
    for (int row = 0; row < profiles.getCount(); ++row) {
        // The text line is centred in its band: row 0 covers 120 to 150 and is drawn at 135.
        const float y = ROW_TOP - ROW_STEP * float(row) - ROW_STEP / 2.0f;
        const bool current = row == profiles.current;
        font->drawTextAt(V3(-ROW_HALF_WIDTH, y, 0.0f), current ? menulook::COLOR_WHITE : menulook::COLOR_NORMAL,
                         FontQuad::ALIGN_CENTER_LINE, JString(profiles.getName(row)));
        if (current) {
            font->drawTextAt(V3(-160.0f, y, 0.0f), menulook::COLOR_WHITE,
                             FontQuad::ALIGN_CENTER | FontQuad::ALIGN_CENTER_LINE, marker);
        }
    }
}
