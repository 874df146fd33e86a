// Text from outside the program reaches the quad font and the text layout
// without markup and without control bytes that are no picture of the font.
#include "OutsideText.h"

#include <gtest/gtest.h>

#include <string>

#include "ExpectFatal.h"
#include "FontQuad.h"
#include "TestEngine.h"

namespace {

class OutsideTextTest : public TestEngine {};

TEST_F(OutsideTextTest, DropsMarkupAndControlBytesAndKeepsThePictures) {
    struct Case {
        const char* what;
        std::string in;
        std::string out;
    } cases[] = {
        {"plain text", "Bob the 2nd!", "Bob the 2nd!"},
        {"colour markup", "Bob\x1E{FF0000}red", "Bob{FF0000}red"},
        {"a marker alone at the end", "Bob\x1E", "Bob"},
        {"other control bytes",
         "a\x01"
         "b\x07"
         "c\x0D"
         "d\x1B"
         "e\x7F",
         "abcde\x7F"},
        {"the font's pictures", "\x02\x03\x04\x05\x06\t\n", "\x02\x03\x04\x05\x06\t\n"},
        {"bytes of the code page", "Ren\xE9", "Ren\xE9"},
        {"a complete symbol escape", "a\x1F\x81\x82z", "a\x1F\x81\x82z"},
        {"an escape cut short", "ab\x1F\x81", "ab\x81"},
        {"an escape at the end", "ab\x1F", "ab"},
        {"an escape that would take the marker", "\x1F\x1E{FF0000}", "{FF0000}"},
        {"markers only", "\x1E\x1E\x1E", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(std::string(filterOutsideText(c.in.c_str())), c.out);
    }
    EXPECT_EQ(std::string(filterOutsideText(nullptr)), "");
}

// A name between the program's own markup: unfiltered it ends the program,
// filtered it measures as its visible characters.
TEST_F(OutsideTextTest, FilteredNamesNeverEndTheProgramInTheLayout) {
    FontQuad font;
    const JString around = "\x1E{00FF00}";
    for (const char* name : {"Bob\x1E", "Bob\x1E{zz", "\x1E\x1E"}) {
        SCOPED_TRACE(name);
        EXPECT_JOV_FATAL(font.getTextSizeWithMarkup(around + name), "Colour markup cut short");
        const JString clean = filterOutsideText(name);
        EXPECT_EQ(font.getTextSizeWithMarkup(around + clean).width, font.getTextSize(clean).width);
    }
}

}  // namespace
