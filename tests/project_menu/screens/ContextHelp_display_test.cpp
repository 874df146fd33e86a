// The Help screen's layout, its two links (each ends the program with its
// address kept for the opener) and Back.
#include "ContextHelp.h"

#include <gtest/gtest.h>

#include "ContextOptions.h"
#include "MenuButtonQuit.h"
#include "MenuButtonURL.h"
#include "MenuEngine.h"
#include "RenderableText.h"

// Shows the Help screen on the test engine and checks its layout, then clicks at the positions
// where the layout puts its links and its Back button. A link leaves its address in
// root->urlToOpen and sets the stack's bDone; Back only takes the screen off the stack. Each test
// starts with the screen already open, because SetUp pushes it and runs one frame.
class HelpScreen : public MenuEngine {
protected:
    // A fatal failure in the base SetUp only returns from that function, so it is asked for here;
    // otherwise the screen would be pushed onto an engine that did not start.
    void SetUp() override {
        MenuEngine::SetUp();
        if (HasFatalFailure()) return;
        help = new ContextHelp();
        stack->pushContext(help);
        frame();
    }
    // Collects the screen's items of one class in list order, which the checks on links[0] and
    // links[1] rely on.
    template <class T>
    std::vector<T*> items() const {
        std::vector<T*> found;
        for (BasicLink* node = help->head; node != nullptr; node = node->next)
            if (auto* item = dynamic_cast<T*>(static_cast<JovBase*>(node))) found.push_back(item);
        return found;
    }

    ContextHelp* help = nullptr;
};

TEST_F(HelpScreen, TitleTwoLinksAndBackWhereTheLayoutPutsThem) {
    ASSERT_EQ(items<RenderableText>().size(), 1u);
    EXPECT_EQ(items<RenderableText>()[0]->text, "Help");
    EXPECT_EQ(items<RenderableText>()[0]->position.y, 190.0f);
    const auto links = items<MenuButtonURL>();
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0]->caption, "Documentation");
    EXPECT_EQ(links[0]->position.y, 50.0f);
    EXPECT_EQ(links[0]->address, "./readme.htm");
    EXPECT_EQ(links[1]->caption, "On-line help");
    EXPECT_EQ(links[1]->position.y, 0.0f);
    EXPECT_EQ(links[1]->address, "http://plumora.invalid/qro/onlinehelp.php");
    const auto back = items<MenuButtonQuit>();
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0]->position.x, -220.0f);
    EXPECT_EQ(back[0]->position.y, -190.0f);
    EXPECT_EQ(back[0]->width(), 128.0f);
}

TEST_F(HelpScreen, EachLinkEndsTheProgramWithItsAddress) {
    struct Case {
        float y;
        const char* address;
    };
    for (const Case& c : {Case{50.0f, "./readme.htm"}, Case{0.0f, "http://plumora.invalid/qro/onlinehelp.php"}}) {
        // The first link's results are wiped, or the second case would find bDone already true.
        // The same screen serves both clicks, since no frame runs between them here.
        root->urlToOpen.clear();
        stack->bDone = false;
        click(0.0f, c.y);
        EXPECT_EQ(root->urlToOpen, c.address);
        EXPECT_TRUE(stack->bDone);
    }
}

TEST_F(HelpScreen, BackClosesItWithoutOpeningAnything) {
    click(-220.0f, -190.0f);
    frame();
    EXPECT_EQ(stack->getTop(), nullptr);
    EXPECT_TRUE(root->urlToOpen.empty());
    help = nullptr;
}

TEST_F(HelpScreen, TheOptionsHubsHelpButtonOpensIt) {
    // The screen from SetUp is closed first, so the ContextHelp found at the end can only be the
    // one the button opened.
    help->bFinished = true;
    frame();
    help = nullptr;
    stack->pushContext(new ContextOptions());
    frame();
    click(0.0f, -190.0f);
    frame();
    EXPECT_NE(dynamic_cast<ContextHelp*>(stack->getTop()), nullptr);
}
