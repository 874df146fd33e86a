/*
 * Supplies the complete text of two files as fixed strings. Both functions take no input, read no
 * state and write nothing to disk, so they can be called in any order and saving the result is
 * left to the caller.
 */
#include "LooseFiles.h"

// Neighbouring literals are joined at compile time with nothing between them, so each line must
// end in its own \n; without it a setting would run into the following one. The bare \n entries
// make the blank lines between sections.
std::string staticConfigurationText() {
    // Five languages ship, so the player chooses one on the first start.
    return "[Language]\n"
           "bMultilanguage=Yes\n"
           "singleLanguage=0\n"
           "\n"
           "[Edition]\n"
           "bHoliday=No\n"
           "\n"
           "[Graphics]\n"
           "ditherDepth=0\n"
           "\n"
           "[Input]\n"
           "hardwareMouseScaling=1.0\n";
}

// The page carries its style sheet inline and refers to no other file, so it displays on its own.
// Its rules, keys and option names are plain text that nothing derives from the game: a change
// there has to be repeated here by hand.
std::string helpPageHtml() {
    // In a raw literal, quotes and line breaks stand as typed, and the text ends at the first
    // closing parenthesis directly followed by a double quote, so the page must not contain that
    // pair. The doctype follows the opening parenthesis at once to keep a blank line off the top.
    return R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>Plumora: Dunmere - Help</title>
<style>
body { font-family: sans-serif; max-width: 46em; margin: 2em auto; padding: 0 1em; background: #0b1024; color: #e8ecf8; }
h1, h2 { color: #ffd040; }
table { border-collapse: collapse; }
td, th { border: 1px solid #40507a; padding: 0.3em 0.7em; text-align: left; }
a { color: #80c0ff; }
</style>
</head>
<body>
<h1>Plumora: Dunmere</h1>
<p>The chickens are invading the solar system. Fly your fighter from Pluto all the way to the Sun,
shoot down every wave of chickens, dodge their eggs and collect what they drop.</p>

<h2>How to play</h2>
<ul>
<li>Every solar system has ten waves. Clear a wave by shooting down every enemy in it.</li>
<li>Chickens drop eggs: an egg that hits your fighter costs a life, and so does touching an enemy.</li>
<li>After losing a life your fighter comes back with a shield for two seconds.</li>
<li>Watch out for asteroids, flying saucers, the sergeant chickens and the boss at the end of a system.</li>
<li>Two players can play together at one computer: each presses their own fire key to join.</li>
</ul>

<h2>Bonuses</h2>
<table>
<tr><th>Bonus</th><th>What it does</th></tr>
<tr><td>Atom</td><td>Raises the power of your current weapon.</td></tr>
<tr><td>Gift box (red, green, yellow)</td><td>Switches to that weapon; a box of your current weapon raises its power.</td></tr>
<tr><td>Coin</td><td>Points; one hundred coins are worth a treasure bonus.</td></tr>
<tr><td>Drumstick and roast chicken</td><td>Food and points.</td></tr>
</table>

<h2>Controls</h2>
<table>
<tr><th>Action</th><th>Player 1</th><th>Player 2</th></tr>
<tr><td>Move</td><td>Arrow keys or the mouse</td><td>The keys set on the controls page</td></tr>
<tr><td>Fire</td><td>Fire key or left mouse button</td><td>Fire key</td></tr>
<tr><td>Missile</td><td>Missile key or right mouse button</td><td>Missile key</td></tr>
<tr><td>Pause menu</td><td colspan="2">Escape</td></tr>
<tr><td>Screenshot</td><td colspan="2">F9</td></tr>
<tr><td>Quit at once</td><td colspan="2">Alt+F4</td></tr>
</table>
<p>Every key can be changed in Options, Controls.</p>

<h2>Options</h2>
<ul>
<li><b>Controls</b>: the keys of both players, mouse speed and mouse buttons.</li>
<li><b>Gameplay</b>: difficulty (rookie or veteran) and shared lives for two players.</li>
<li><b>Graphics</b>: window or full screen, detail level and vertical sync.</li>
<li><b>Sound</b>: sound and music volume, and music during the game.</li>
<li><b>Language</b>: English, French, German, Italian or Spanish.</li>
</ul>

<h2>Scores and profiles</h2>
<p>Create a profile for each player from the main menu. Your best scores appear in the local high-score
table.</p>
</body>
</html>
)";
}
