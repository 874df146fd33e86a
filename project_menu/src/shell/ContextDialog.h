#pragma once
// The modal message box: a framed panel with an optional title, a wrapped
// text and up to two buttons over a frozen picture of the screen below. The
// creator fills the fields, calls createItems once and pushes the dialog;
// the int behind pAnswer then reads -1 while the dialog is open or was
// closed without a button, 0 for the first button and 1 for the second.
#include "Context.h"
#include "JString.h"
#include "V3.h"

class ContextManager;
class MenuButton;

class ContextDialog : public Context {
public:
    ContextDialog();
    ~ContextDialog() override;

    // Pushes a "Yes"/"No" question on the stack; "Yes" is the first button.
    static ContextDialog* askYesNo(ContextManager* stack, const JString& title, const JString& text, int* answer);

    // Lays the panel out from the fields and writes -1 to the answer.
    void createItems();

    void onActivate(bool bFirst) override;
    void tickContents(double t, double dt) override;
    void renderContents() override;

    // The panel's centre in the dialog's view (origin at the centre, y up).
    V3 position;
    // Empty: no title.
    JString title;
    // Wrapped; "|" breaks the line, colour markup is honoured.
    JString text;
    // An empty caption means no such button.
    JString button1Caption;
    JString button2Caption;
    // Not owned; null when nobody listens.
    int* pAnswer = nullptr;
    // Children, null until createItems.
    MenuButton* pButton1 = nullptr;
    MenuButton* pButton2 = nullptr;
};
