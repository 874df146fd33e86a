#pragma once
// A start-up screen that reads its two settings and finishes in the first
// frame in which it is drawn.
#include "Context.h"

class ContextAutoConfigure : public Context {
    JOV_DECLARE_RUNTIME_CLASS();

public:
    // Writes the two keys with their defaults when the user configuration
    // lacks them, then reads them.
    ContextAutoConfigure();
    RuntimeClass* getRuntimeClass() const override;
    ~ContextAutoConfigure() override;

    void onDeactivate(bool bFinal) override;
    void renderContents() override;

    bool bAutoConfigure = true;
    bool bPauseAutoConfigure = false;
};
