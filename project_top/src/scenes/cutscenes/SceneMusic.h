#pragma once
// The music of a game scene: started only when the player wants music in
// the game. The stream is a required resource, so a data set without it
// ends the program with the resource manager's message, whether or not an
// audio device is open.
namespace scenemusic {

void playIfWanted(const char* key);

}  // namespace scenemusic
