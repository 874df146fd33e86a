// Widgets find their screen and poll the event manager's focus and hover;
// the event manager makes its network role current for one update only.
#include <gtest/gtest.h>

#include "Context.h"
#include "EventManager.h"
#include "ExpectFatal.h"
#include "JovBase.h"
#include "JovNetwork.h"
#include "NetRole.h"
#include "NetTestEngine.h"
#include "TestEngine.h"

namespace {

class JovBaseGui : public TestEngine {
protected:
    void SetUp() override { jov()->eventManager = &events; }
    void TearDown() override { jov()->eventManager = nullptr; }
    EventManager events;
};

TEST_F(JovBaseGui, FindContextWalksUpToTheNearestScreen) {
    Context screen;
    auto* panel = new JovBase();
    auto* button = new JovBase();
    screen.add(panel);
    panel->add(button);
    EXPECT_EQ(button->findContext(), &screen);
    EXPECT_EQ(screen.findContext(), &screen) << "a screen is its own context";
}

TEST_F(JovBaseGui, FindContextWithoutAScreenIsFatal) {
    JovBase loose;
    EXPECT_JOV_FATAL(loose.findContext(), "Could not find any Context object.");
}

TEST_F(JovBaseGui, FocusHoverAndFocusWithinFollowTheEventManager) {
    JovBase panel;
    auto* button = new JovBase();
    panel.add(button);
    EXPECT_FALSE(button->hasFocus());
    events.setFocus(button);
    EXPECT_TRUE(button->hasFocus());
    EXPECT_FALSE(panel.hasFocus());
    EXPECT_TRUE(panel.isFocusWithin());
    EXPECT_TRUE(button->isFocusWithin());
    EXPECT_FALSE(button->isHovered());
    events.setFocus(nullptr);
    EXPECT_FALSE(panel.isFocusWithin());
}

}  // namespace

namespace {

// A root that notes which role is current while the event manager asks it for the hover object.
class RoleProbe : public JovBase {
public:
    JovBase* findObjectUnderMouse(int&) override {
        seen = theJov->network->THEROLE;
        return nullptr;
    }
    NetRole* seen = nullptr;
};

class EventRole : public NetTestEngine {};

TEST_F(EventRole, TheManagersRoleIsCurrentDuringTheUpdateOnly) {
    EventManager events;
    NetRole* role = makeRole(true);
    jov()->network->THEROLE = nullptr;
    RoleProbe root;

    events.update(&root);
    EXPECT_EQ(root.seen, nullptr) << "no role of its own: none is made current";

    events.netRole.set(role);
    events.update(&root);
    EXPECT_EQ(root.seen, role);
    EXPECT_EQ(jov()->network->THEROLE, nullptr) << "cleared after the update";
    events.netRole.set(nullptr);
}

}  // namespace
