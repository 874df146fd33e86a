#pragma once
// What the option screens share: the starfield behind them, their title at
// the top, the Back button at the bottom left, and, for the pages whose
// settings the engine's devices hold, the whole record applied when the page
// is taken off the stack (not when it is only covered).
#include "ContextMenu.h"
#include "JString.h"

class MenuButton;
class MenuButtonQuit;

class OptionPage : public ContextMenu {
public:
    // The page's own title; every page is deleted once it has finished.
    explicit OptionPage(const JString& title, bool applyOnPop);
    ~OptionPage() override;

    void onDeactivate(bool bFinal) override;

    // The Back button at (-W/2 + 100, -H/2 + 50), 128 wide; the wizard and
    // upload pages caption it Cancel.
    MenuButtonQuit* addBackButton(int captionId = -1);
    // The forward button of the wizard and upload pages at (W/2 - 100,
    // -H/2 + 50), 128 wide.
    MenuButton* addForwardButton(int captionId);
    // Adds the widget as the page's next child.
    template <class Widget>
    Widget* add(Widget* widget) {
        addTail(widget);
        return widget;
    }

    bool bApplyOnPop;
};
