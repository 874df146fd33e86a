// What only code can get wrong about themes and items ends the program: a
// style outside 0 to 11, and a caption place outside the table.
#include <gtest/gtest.h>

#include "ExpectFatal.h"
#include "GUIitem.h"
#include "GUIthemeMinimal.h"
#include "GUIthemeStandard.h"
#include "Global.h"
#include "TestEngine.h"

namespace {
class PlainGlobal : public Global {
public:
    void initGame() override {}
};
}  // namespace

class ThemeErrors : public TestEngine {
protected:
    void SetUp() override { pGlobal = &root; }
    void TearDown() override { pGlobal = nullptr; }
    PlainGlobal root;
};

TEST_F(ThemeErrors, AStyleOutsideTheTableIsFatalInBothThemes) {
    GUIthemeStandard standard;
    GUIthemeMinimal minimal;
    for (int style : {12, -1}) {
        EXPECT_JOV_FATAL_TEXT(GUIitem(&standard, style), "Error: Unhandled style\n Function: setStyle()");
        EXPECT_JOV_FATAL_TEXT(GUIitem(&minimal, style), "Error: Unhandled style\n Function: setStyle()");
    }
}

TEST_F(ThemeErrors, AnUnknownCaptionPlaceIsFatalOnlyWithACaption) {
    GUIthemeStandard standard;
    GUIitem item(&standard, 0);
    item.captionLocation = 7;
    item.render();  // an empty caption is not placed at all
    item.caption = "OK";
    EXPECT_JOV_FATAL_TEXT(item.render(), "Error: Invalid caption location.\n Function: drawCaption()");
}
