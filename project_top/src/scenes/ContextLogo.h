#pragma once
// The intro story that runs once at start-up, before the main menu: the
// opening picture and the title, then the side view of the solar system
// that the camera pans across to Earth while story lines appear, the hero
// shooting a chicken, a swarm of chickens flying in, the hero turning about
// and racing off, and the last lines. A fire key or a mouse button skips it.
// Every event is a point on the screen's own timeline, caught by isAtTime in
// the one frame that passes it.
#include <memory>

#include "Engine.h"
#include "JString.h"
#include "QroContext.h"
#include "Renderable.h"
#include "SolarSystemBodies.h"

class ChickenIntro;
class Sprite;

class ContextLogo : public QroContext {
public:
    // The timeline's marks, in seconds of the screen's time.
    static constexpr double TITLE_AT = 5.2;
    static constexpr double BLANK_AT = 10.4;
    static constexpr double SYSTEM_AT = 11.7;
    static constexpr double PAN_AT = 13.0;
    static constexpr double REJOIN_AT = 41.6;
    static constexpr double HERO_AT = 57.2;
    static constexpr double SHOT_AT = 59.8;
    static constexpr double SWARM_AT = 63.7;
    static constexpr double TURN_AT = 66.3;
    static constexpr double ENGINE_AT = 66.95;
    static constexpr double MUSIC_AT = 68.9;
    static constexpr double MESS_AT = 96.2;
    static constexpr double END_AT = 126.1;

    static constexpr int SWARM_SIZE = 190;

    ContextLogo();
    ~ContextLogo() override;

    void process() override;
    // Always opens from a fully closed fade, with the camera at (640, 0).
    void restoreCameraOffset() override;

    // Moved and drawn by process, not a child; from HERO_AT on.
    std::unique_ptr<Sprite> pHero;
    // A child while it flies; null otherwise.
    Sprite* pShot = nullptr;
    // Behind the hero, processed by hand.
    Engine flame;
    // The chicken the shot is aimed at; a child.
    ChickenIntro* pChicken = nullptr;
    SolarSystemBodies bodies;

private:
    // The title logo, looked up when first shown.
    Renderable title;
    // Drawn under the title every frame; the language is set before the
    // story starts.
    JString copyright;

    void drawTitle();
    void buildSystem();
    void chase();
    void race();
    void addSwarm();
    // The story lines from first, with their delays counted from now.
    void addLines(int first, const double* delays, int count);
};
