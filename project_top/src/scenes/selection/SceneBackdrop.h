#pragma once
// The picture behind the players' scenes (the joining and the score entry):
// the burger joint in the middle of the view, from the first frame of its
// chain on.
class Sprite;

// The caller owns it (a scene takes it as a child).
Sprite* makeSceneBackdrop();
