#pragma once
// The size of the view that game coordinates map onto: the graphics device's
// fovWidth and fovHeight, 640 x 480 while there is no device (tools, tests).
struct GameView {
    int width;
    int height;

    static GameView get();
};
