/*
 * Lays out the detail choice in the left half of the view and a panel with the display settings in
 * the right half. The widgets work on the fields of the global configuration by address, and the
 * true passed to OptionPage has the record applied when the page closes for good.
 */
#include "ContextOptionsGraphics.h"

#include "Global.h"
#include "Jov.h"
#include "Language.h"
#include "MenuBool.h"
#include "MenuEnum.h"
#include "MenuGroup.h"
#include "MenuLook.h"

using menulook::text;

ContextOptionsGraphics::ContextOptionsGraphics() : OptionPage(text(Language::GRAPHICS), true) {
    Config& config = pGlobal->config;
    // A quarter of the view's width, kept whole, so -q and q are the centres of the two halves:
    // 855 gives 427, then 213.
    const float q = float(int(menulook::halfViewWidth()) / 2);

    MenuEnum* detail = add(new MenuEnum(-q, 0.0f, 0.0f, text(Language::DETAIL), text(Language::DETAILHINT),
                                        &config.detailLevel, 0, 1, Language::ENUMDETAIL0));
    detail->captionLocation = MenuItem::CAPTION_ABOVE;

    // Added before the widgets on it, so drawn behind them.
    add(new MenuGroup(q, 0.0f, 0.0f, text(Language::ADVANCEDOPTIONS), 320.0f, 300.0f));
    const int lowestMode = theJov->bRelease ? LOWEST_VIDEO_MODE : LOWEST_VIDEO_MODE_DEBUG;
    // With q = 160 the panel spans x from 0 to 320. This bar, 128 wide around 224, spans 160 to
    // 288, which leaves the panel's left half for the caption.
    MenuEnum* mode = add(new MenuEnum(q + 64.0f, 80.0f, 0.0f, text(Language::VIDEOMODE), text(Language::VIDEOMODEHINT),
                                      &config.resolution, lowestMode, HIGHEST_VIDEO_MODE, Language::ENUMVIDEOMODES0));
    mode->setWidth(128);
    const struct {
        float y;
        Language::StringsEnum caption;
        Language::StringsEnum hint;
        bool* field;
    } switches[] = {
        {40.0f, Language::FULLSCREEN, Language::FULLSCREENHINT, &config.bFullScreen},
        {0.0f, Language::VSYNC, Language::VSYNCHINT, &config.bUseVSync},
        {-40.0f, Language::BILINEARFILTER, Language::BILINEARFILTERHINT, &config.bBilinearFilter},
        {-80.0f, Language::SHOWFPS, Language::SHOWFPSHINT, &config.bShowFps},
    };
    for (const auto& row : switches) {
        // The table is local, but row.field points into the configuration, so the address stays
        // valid after the constructor returns.
        add(new MenuBool(q + 25.0f, row.y, 0.0f, text(row.caption), text(row.hint), row.field));
    }
    addBackButton();
}

ContextOptionsGraphics::~ContextOptionsGraphics() = default;
