#pragma once
// Pushes the settings that the engine's devices own into them: the frame
// period, the audio frequency for the next start, the two master volumes,
// the video mode with its filter and vertical sync, the text shadows and the
// mouse speed. The settings the game and the screens read straight from the
// record are left alone. A device the engine lacks is skipped.
class Config;

void applySettings(Config& config);
