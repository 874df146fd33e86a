// The engine frame, its modes and the engine's share of the SDL events.
#include <SDL.h>

#include "Console.h"
#include "Context.h"
#include "EventManager.h"
#include "FontGDI.h"
#include "GameInfo.h"
#include "Jov.h"
#include "JovAudio.h"
#include "JovGraphics.h"
#include "JovInput.h"
#include "KeyCodes.h"
#include "Logger.h"
#include "Mixer.h"
#include "Platform.h"
#include "TimeKeeper.h"
#include "TimeStamp.h"

namespace {

constexpr std::int32_t MODE_NO_FOCUS = 2;
constexpr std::int32_t MODE_NO_PRESENTATION = 1;
constexpr std::uint32_t PAUSED_SLEEP_MS = 500;
// Below this a frame's duration gives no usable rate.
constexpr double SHORTEST_MEASURED = 0.00001;
constexpr int DEBUG_OVERLAY_FRAME = 1;
constexpr int DEBUG_OVERLAY_DETAIL = 2;

// The floor keeps a zero or tiny duration from dividing by zero: 0.0 s gives 100000, while 0.02 s
// gives 50.
double ratePer(double seconds) { return 1.0 / (seconds < SHORTEST_MEASURED ? SHORTEST_MEASURED : seconds); }

int milliseconds(double seconds) { return static_cast<int>(1000.0 * seconds); }

}  // namespace

double Jov::now() const { return timeKeeper != nullptr ? timeKeeper->getTime() : 0.0; }

void Jov::sleepMs(std::uint32_t ms) {
    // On the clock's own source, so that a scripted clock sees the sleep.
    if (timeKeeper != nullptr) {
        timeKeeper->sleepMs(ms);
    } else {
        delayMs(ms);
    }
}

// Moves one mode at a time, so listeners only see steps between neighbours: a request for 3 from
// mode 1 reports 1 to 2, then 2 to 3. A request for the current mode notifies nobody, and during
// shutdown the mode stays as it is.
void Jov::changeJOVmode(std::int32_t requested) {
    JOV_LOG("changeJOVmode", "Change request from %d to %d (t=%.3lf).", jovMode, requested, now());
    if (bShuttingDown) {
        JOV_LOG("changeJOVmode", "Shutdown in progress -- ignoring.");
        return;
    }
    while (jovMode != requested) {
        const std::int32_t oldMode = jovMode;
        const std::int32_t newMode = requested > oldMode ? oldMode + 1 : oldMode - 1;
        // Stored before the notifications, so a listener that reads jovMode already sees the new
        // mode.
        jovMode = newMode;
        JOV_LOG("changeJOVmode", "Changing mode from %d to %d.", oldMode, newMode);
        if (audio != nullptr) {
            audio->onJOVmodeChange(oldMode, newMode);
        }
        JOV_LOG("changeJOVmode", "Notifying %d objects.", static_cast<int>(objectRegistry.getCount()));
        for (BasicLink* node = objectRegistry.head; node != nullptr;) {
            // Read before the callback, so the object may take its own node out of the registry
            // while it is notified.
            BasicLink* const next = node->next;
            if (!node->bDeletePending && !node->bSkip) {
                static_cast<OwnerLink*>(node)->object->onJOVmodeChange(oldMode, newMode);
            }
            node = next;
        }
    }
    JOV_LOG("changeJOVmode", "Mode change complete.");
}

// Runs one pass: tick, render, overlay, present, log flush and wait, in that order. A pass that
// changes the mode at the top returns at once, so coming back from mode 1 with focus takes one
// call to reach mode 2, once the presentation is restored, a second to reach MODE_OK and a third
// to run the game.
void Jov::frame(Context* root) {
    switch (jovMode) {
        case MODE_OK:
            if (!bHasFocus) {
                changeJOVmode(MODE_NO_FOCUS);
                return;
            }
            break;
        case MODE_NO_FOCUS:
            if (bHasFocus) {
                changeJOVmode(MODE_OK);
                return;
            }
            // With ticking off, the pass still renders and presents; the 500 ms sleep keeps the
            // idle loop from spinning.
            if (!bTickWhilePaused) {
                sleepMs(PAUSED_SLEEP_MS);
            }
            break;
        default:
            // A failed restore leaves the mode unchanged, so the next call tries again after the
            // 500 ms sleep.
            if (graphics != nullptr && !graphics->restorePresentation(true)) {
                JOV_LOG("frame", "restorePresentation() failed. Aborting...");
                sleepMs(PAUSED_SLEEP_MS);
                return;
            }
            if (graphics != nullptr) {
                graphics->setGlobalRenderState();
            }
            changeJOVmode(MODE_NO_FOCUS);
            return;
    }

    // Fixed for the whole pass: if the tick changes jovMode, the later timing, overlay and wait
    // steps still match the tick that ran.
    const bool running = jovMode == MODE_OK || bTickWhilePaused;
    statRenderables = statRenderablesDrawn = statVertices = statTexturesUsed = statTexturePixels = 0;
    statCollisions = statVBufferWrites = statUpdateVisuals = statInvXforms = 0;

    if (running) {
        ++frameCount;
        if (input != nullptr) input->update();
        if (audio != nullptr) audio->update();
        times.tickStart = now();
        times.workStart = now();
        // With no earlier render to measure from, the first period starts at this frame's work
        // instead of at clock zero.
        if (lastRenderEnd == 0.0) {
            lastRenderEnd = times.workStart;
        }
        if (root != nullptr) {
            root->tickContext(0.0, 0.0);
            if (eventManager != nullptr) eventManager->update(root);
        }
        times.tickEnd = now();
        if (console != nullptr) console->tick(0.0, 0.0);
        times.consoleEnd = now();
    }

    // Debug mode shows in red whatever no screen draws.
    if (!bRelease && graphics != nullptr) {
        graphics->clear(JColor(255, 0, 0, 255));
    }
    if (root != nullptr) {
        root->renderContext();
    }

    if (running) {
        times.renderEnd = now();
        // Down now but up in the previous state: holding F9 takes one picture, not one per frame.
        // Standing before the console and the overlay, this leaves both out of the picture.
        if (input != nullptr && input->keys[DIK_F9] != 0 && input->keysPrev[DIK_F9] == 0) {
            takeScreenshot();
        }
        if (console != nullptr) console->render();
        updateStatistics();
        drawOverlay();
        times.hudEnd = now();
        times.hudDuration = times.hudEnd - times.renderEnd;
    }

    if (graphics != nullptr) {
        graphics->present();
    }
    if (logger != nullptr) logger->flush();

    if (running) {
        times.presentEnd = now();
        if (timeKeeper != nullptr) timer.wait();
        times.waitEnd = now();
    }

    // Without focus the game and the loader may still apply new video
    // settings (bTickWhilePaused): the presentation is rebuilt then as well,
    // and the frames return to MODE_OK through mode 2 once focus is back.
    if (bRestartPending && jovMode >= MODE_NO_FOCUS) {
        // Left to the end of the pass, so this frame is drawn and presented first; the next call
        // finds mode 1 and rebuilds the presentation.
        changeJOVmode(MODE_NO_PRESENTATION);
        bRestartPending = false;
    }
}

void Jov::takeScreenshot() {
    if (graphics == nullptr) return;
    const double time = now();
    JString name;
    formatInto(name, "%s%s %s %.3lf.%s", getAppDataPath(true).c_str(), GAME_NAME, TimeStamp().toString().c_str(), time,
               "jpg");
    // Named in the log after the screen changes of this frame's tick: the
    // screen the log names last before it is the one the picture shows.
    JOV_LOG("takeScreenshot", "Saving '%s'.", name.c_str());
    graphics->saveScreenshot(name);
}

void Jov::updateStatistics() {
    // Work stops at the render's end, leaving out present and wait, while the period runs from one
    // render's end to the next and takes them in. With 4 ms of work every 20 ms, fps is 250 and
    // forcedFps 50.
    const double work = times.renderEnd - times.workStart;
    const double period = times.renderEnd - lastRenderEnd;
    lastRenderEnd = times.renderEnd;
    totalFrameTime += work;
    forcedFps = ratePer(period);
    fps = ratePer(work);
    // The modulo makes the history a ring: once it is full, a new rate overwrites the oldest.
    fpsHistory[frameCount % FPS_HISTORY_SIZE] = static_cast<std::int32_t>(fps);
}

void Jov::drawOverlay() {
    if (debugFont == nullptr) return;
    // The level is read as bits: 1 shows the frame line, 2 the detail lines and 3 both.
    if ((debugLevel & DEBUG_OVERLAY_FRAME) != 0) {
        debugFont->print(0, 0, "frame: fps=%.1lf(forced=%.1lf), avg=%.1lfms, accuracy=%.1lfms, audio=%.2lf%%", fps,
                         forcedFps, 1000.0 * totalFrameTime / frameCount, 1000.0 * timer.lateness, 0.0);
    }
    if ((debugLevel & DEBUG_OVERLAY_DETAIL) != 0) {
        debugFont->print(0, 10, "global clock: %.3lf , delta %.3lf", timer.frameStart, getFrameDelta());
        // The overlay is drawn before hudEnd, presentEnd and waitEnd are set for this frame, so
        // hud, present and timerwait come from the previous running frame. The misc figure is the
        // gap from that frame's wait to this tick.
        debugFont->print(0, 20,
                         "tick(%2dms), console(%2dms), render(%2dms), hud(%2dms), present(%2dms), timerwait(%2dms), "
                         "misc(%2dms)",
                         milliseconds(times.tickEnd - times.workStart), milliseconds(times.consoleEnd - times.tickEnd),
                         milliseconds(times.renderEnd - times.consoleEnd), milliseconds(times.hudDuration),
                         milliseconds(times.presentEnd - times.hudEnd), milliseconds(times.waitEnd - times.presentEnd),
                         milliseconds(times.tickStart - times.waitEnd));
        const int channels =
            audio != nullptr && !audio->bMute && audio->pMixer != nullptr ? audio->pMixer->getCount() : 0;
        debugFont->print(0, 30,
                         "%d/%d renderables, %d vertices, %d vbuffer writes, %d update visuals, %d invXforms, %d "
                         "collisions, %d audio channels",
                         statRenderablesDrawn, statRenderables, statVertices, statVBufferWrites, statUpdateVisuals,
                         statInvXforms, statCollisions, channels);
        debugFont->print(0, 40, "%d textures used (%dKpixels) ", statTexturesUsed, statTexturePixels / 1024);
        if (input != nullptr) {
            debugFont->print(0, 50, "mouse: %lf,%lf,%lf", double(input->mousePosition.x),
                             double(input->mousePosition.y), double(input->mousePosition.z));
        }
    }
}

// Activation events are logged with their focus bits, which may be set together, and then reach
// the input like the rest.
void Jov::sdlOnEvent(const SDL_Event* event) {
    if (event->type == SDL_ACTIVEEVENT) {
        JString state;
        if ((event->active.state & SDL_APPMOUSEFOCUS) != 0) state += "SDL_APPMOUSEFOCUS ";
        if ((event->active.state & SDL_APPINPUTFOCUS) != 0) state += "SDL_APPINPUTFOCUS ";
        if ((event->active.state & SDL_APPACTIVE) != 0) state += "SDL_APPACTIVE ";
        JOV_LOG("sdlOnEvent", "SDL_ACTIVEEVENT: gain=%d, state=%s", int(event->active.gain), state.c_str());
    }
    if (input != nullptr) {
        input->onSdlEvent(*event);
    }
}
