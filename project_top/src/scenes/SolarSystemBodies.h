#pragma once
// Where the eleven bodies of the solar system sit on the side view shared by
// the intro story and the warp map: one x per body, from Pluto on the far
// left to the Sun at 320, spaced by the log of the distance to the Sun.
class SolarSystemBodies {
public:
    static constexpr int COUNT = 11;
    static constexpr int EARTH = 7;
    static constexpr int SUN = 10;

    SolarSystemBodies();

    // i in 0 .. COUNT - 1, outermost first.
    int x(int i) const { return positions[i]; }

private:
    int positions[COUNT];
};
