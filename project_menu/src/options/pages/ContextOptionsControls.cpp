/*
 * Builds both controls pages from one helper, which lays out a player's key items over that
 * player's slots in the global configuration. The first page adds a disabled row for the menu key
 * and a button that pushes the second page on top of it. The constructor flag decides which page
 * applies the settings: the first does, the second does not.
 */
#include "ContextOptionsControls.h"

#include "ContextManager.h"
#include "FontQuad.h"
#include "Global.h"
#include "Jov.h"
#include "JovInput.h"
#include "Language.h"
#include "MenuButton.h"
#include "MenuKey.h"
#include "MenuLook.h"
#include "RenderableText.h"

using menulook::text;

namespace {

constexpr int KEY_ITEM_WIDTH = 192;
// The index of the fixed menu key in the input's table of key names.
constexpr int KEY_ESCAPE = 1;

void placeRow(MenuItem* item) {
    // Takes the base type, so the key items and the plain menu row get the same layout and line
    // up.
    item->captionLocation = MenuItem::CAPTION_LEFT;
    item->setWidth(KEY_ITEM_WIDTH);
}

}  // namespace

void addKeyItems(OptionPage& page, int player) {
    Config& config = pGlobal->config;
    const struct {
        Language::StringsEnum caption;
        int action;
    } rows[] = {
        {Language::CONTROLSUP, Config::ACTION_UP},     {Language::CONTROLSDOWN, Config::ACTION_DOWN},
        {Language::CONTROLSLEFT, Config::ACTION_LEFT}, {Language::CONTROLSRIGHT, Config::ACTION_RIGHT},
        {Language::CONTROLSFIRE, Config::ACTION_FIRE}, {Language::CONTROLSALTFIRE, Config::ACTION_MISSILE},
    };
    // Six rows 40 units apart stand at 120, 80, 40, 0, -40 and -80, which leaves -120 free for
    // player 1's menu row.
    float y = 120.0f;
    for (const auto& row : rows) {
        // Each item gets the address of a key code inside the configuration, not a copy, so there
        // is nothing to collect from the page when it closes.
        placeRow(page.add(new MenuKey(0.0f, y, 0.0f, text(row.caption), text(Language::CONTROLSHINT),
                                      &config.keyCodes[Config::keyIndex(player, row.action)])));
        y -= 40.0f;
    }
}

ContextOptionsControls::ContextOptionsControls() : OptionPage(text(Language::CONTROLS), true) {
    addKeyItems(*this, 0);

    // A plain MenuItem serves here because the row has no value to edit. Being disabled, it does
    // not pass isClickedNow and shows its disabled hint in place of the empty normal one.
    MenuItem* menuRow = add(new MenuItem(0.0f, -120.0f, 0.0f, text(Language::CONTROLSINGAMEMENU), JString()));
    menuRow->bDisabled = true;
    menuRow->disabledHint = text(Language::CONTROLSINGAMEMENUHINT);
    placeRow(menuRow);
    // Stands where a key item's value would: the fixed key's name, dimmed.
    const JString escapeName = theJov->input != nullptr ? theJov->input->keyNames[KEY_ESCAPE] : JString();
    // Without an input object the name is empty and only the row's caption is seen.
    RenderableText* escape =
        add(new RenderableText(0.0f, -120.0f, 0.0f, escapeName, pGlobal->fontMedium, menulook::COLOR_DIMMED));
    escape->alignment |= FontQuad::ALIGN_CENTER_LINE;
    // Matches the caption of the disabled row, which is drawn without a shadow too.
    escape->bShadow = false;

    // With half sizes of 320 and 240 the button is centred at (174, -190), level with Back.
    pPlayer2Button = add(new MenuButton(menulook::halfViewWidth() - 146.0f, -menulook::halfViewHeight() + 50.0f, 0.0f,
                                        text(Language::CONTROLS2DOTS), JString()));
    addBackButton();
}

ContextOptionsControls::~ContextOptionsControls() = default;

void ContextOptionsControls::tickContents(double t, double dt) {
    OptionPage::tickContents(t, dt);
    if (pPlayer2Button != nullptr && pPlayer2Button->wasClicked()) {
        pGlobal->contextManager->pushContext(new ContextOptionsControls2());
    }
}

// Nothing is applied when this page closes. Player 1's page is still beneath it and applies the
// whole record when it is left in turn.
ContextOptionsControls2::ContextOptionsControls2() : OptionPage(text(Language::CONTROLS2), false) {
    addKeyItems(*this, 1);
    addBackButton();
}

ContextOptionsControls2::~ContextOptionsControls2() = default;
