// The game's pictures in the order of the resource list: the two pictures the
// pre-loader needs, then the loader's images. Each entry fixes how many regions
// the picture has, in which order, and what each region shows; the game reads
// them by index, so the counts below are part of the game's contract.
#include "BonusArt.h"
#include "ChickenArt.h"
#include "EffectArt.h"
#include "InterfaceArt.h"
#include "PictureRecipe.h"
#include "ProjectileArt.h"
#include "SceneArt.h"
#include "ShipArt.h"
#include "SkyArt.h"
#include "ThemeArt.h"

#include <cmath>
#include <utility>

namespace {

// Direction of frame k of n: frame 0 points up, the frames turn clockwise.
double headingOf(int k, int n) { return k * 2 * kPi / n - kPi / 2; }

// Ping-pong counters walk the wing frames up and down, so frame 0 and the
// last frame are the two ends of the stroke.
double flapOf(int frame, int frames) { return frames > 1 ? static_cast<double>(frame) / (frames - 1) : 0; }

// Eight wing positions serve every flapping picture: a counter over 0..7
// gives a full beat in 14 game frames, about half a second.
constexpr int kFlapFrames = 8;

FramePainter frontChicken(ChickenLook look) {
    return [look](cairo_t* cr, int i, double w, double h) {
        fitDesign(cr, w, h, kChickenFrontW, kChickenFrontH);
        drawChickenFront(cr, look, flapOf(i, kFlapFrames));
    };
}

FramePainter sideChicken(bool facingLeft) {
    return [facingLeft](cairo_t* cr, int i, double w, double h) {
        if (facingLeft) {
            cairo_translate(cr, w, 0);
            cairo_scale(cr, -1, 1);
        }
        fitDesign(cr, w, h, kChickenSideW, kChickenSideH);
        drawChickenSide(cr, chickenKindColor(0), flapOf(i, kFlapFrames));
    };
}

FramePainter fighterBank(Rgb trim) {
    // Nine frames: 0 hard left, 4 level, 8 hard right.
    return [trim](cairo_t* cr, int i, double w, double h) {
        fitDesign(cr, w, h, 100, 100);
        drawFighter(cr, trim, (i - 4) / 4.0);
    };
}

FramePainter giftBox(Rgb paper, Rgb ribbon) {
    return [paper, ribbon](cairo_t* cr, int i, double w, double h) {
        fitDesign(cr, w, h, 100, 100);
        drawGiftBox(cr, paper, ribbon, i / 8.0);
    };
}

FramePainter asteroid(uint32_t seed, Rgb tint) {
    // 16 turning frames; a random start frame makes every rock spin differently.
    return [seed, tint](cairo_t* cr, int i, double w, double h) {
        cairo_translate(cr, w / 2, h / 2);
        drawAsteroid(cr, std::fmin(w, h) / 2 - 1.5, i * 2 * kPi / 16, seed, tint);
    };
}

FramePainter rotated(const std::function<void(cairo_t*, double w, double h)>& draw, int n) {
    // draw paints pointing towards +x round the frame centre; frame k turns it
    // to the direction of frame k of n.
    return [draw, n](cairo_t* cr, int i, double w, double h) {
        cairo_translate(cr, w / 2, h / 2);
        cairo_rotate(cr, headingOf(i, n));
        draw(cr, w, h);
    };
}

PictureRecipe pointerPicture() {
    // Released (0) to fully pressed (3). The pointer is drawn centred on the
    // mouse; the origin adjustment puts the arrow's tip there instead.
    PictureRecipe recipe = gridPicture("gfx/gui/game/mousepointer.tga", 4, 28, 30,
                                       [](cairo_t* cr, int i, double, double) { drawPointer(cr, i / 3.0); });
    for (Region& r : recipe.layout.regions) {
        r.originAdjustX = r.width / 2 - 1;
        r.originAdjustY = r.height / 2 - 1;
    }
    return recipe;
}

PictureRecipe laserPicture() {
    // Three beam widths for the beam sizes 0, 1 and 2. Each region runs the full
    // height of the picture, which is one texture high, so the beam repeats
    // along its length without a seam.
    Layout layout;
    layout.width = 48;
    layout.height = 256;
    const int widths[3] = {7, 11, 17};
    int x = 1;
    for (int w : widths) {
        layout.regions.push_back(Region{x, 0, w, 256, 0, 0});
        x += w + 1;
    }
    return PictureRecipe{"gfx/qro/laser.tga", layout, [](cairo_t* cr, int i, double w, double h) {
                             drawLaserColumn(cr, w, h, rgb(0xFFF0F0), i == 2 ? rgb(0xFF3060) : rgb(0xFF4040));
                         }};
}

}  // namespace

std::vector<PictureRecipe> pictureCatalogue() {
    std::vector<PictureRecipe> c;
    const Rgb kPlayerOne = rgb(0xE03A30), kPlayerTwo = rgb(0x2A7AF0);

    // Pre-loader: the bar's frame (region 0) and its fill (region 1), stacked so
    // the picture stays within one texture and is never halved.
    c.push_back(shelfPicture("gfx/gui/game/progressbar.tga", {{250, 22}, {242, 14}},
                             [](cairo_t* cr, int i, double w, double h) {
                                 if (i == 0)
                                     drawProgressFrame(cr, w, h);
                                 else
                                     drawProgressFill(cr, w, h);
                             }));
    c.back().layout = shelfLayout({{250, 22}, {242, 14}}, 256);
    c.push_back(pointerPicture());

    c.push_back(gridPicture("gfx/system/vezazodide.tga", 1, 400, 200,
                            [](cairo_t* cr, int, double w, double h) { drawMakerLogo(cr, w, h); }));
    // One flag per language in language order: English, French, German, Italian, Spanish.
    c.push_back(PictureRecipe{"gfx/system/languageflags.tga", gridLayout(5, 90, 60, 256),
                              [](cairo_t* cr, int i, double w, double h) { drawFlag(cr, i, w, h); }});
    c.push_back(gridPicture("gfx/system/autoconfigure.tga", 1, 200, 60,
                            [](cairo_t* cr, int, double w, double h) { drawAutoConfigure(cr, w, h); }));
    c.push_back(
        gridPicture("gfx/logo.tga", 1, 520, 200, [](cairo_t* cr, int, double w, double h) { drawGameLogo(cr, w, h); }));
    // The star tile is both the menus' backdrop and the game's sky; it tiles both ways.
    c.push_back(wholePicture("gfx/qro/salmonsky-tile.jpg", 640, 480,
                             [](cairo_t* cr, int, double w, double h) { drawGameSky(cr, w, h); }));
    // Widgets: region 0 the bar, region 1 its hover highlight (nine-slice, 25-pixel ends).
    c.push_back(PictureRecipe{"gfx/gui/game/editbox.tga", gridLayout(2, 128, 32, 256),
                              [](cairo_t* cr, int i, double w, double h) { drawWidgetBar(cr, w, h, false, i == 1); }});
    c.push_back(PictureRecipe{"gfx/gui/game/button.tga", gridLayout(2, 128, 36, 256),
                              [](cairo_t* cr, int i, double w, double h) { drawWidgetBar(cr, w, h, true, i == 1); }});

    // The players' fighters: nine bank frames each.
    c.push_back(gridPicture("gfx/qro/fighter-2.tga", 9, 44, 44, fighterBank(kPlayerOne)));
    c.push_back(gridPicture("gfx/qro/fighter.tga", 9, 44, 44, fighterBank(kPlayerTwo)));
    // Exhaust flame, short (0) to full thrust (5); the flicker shows frame + 1,
    // so 8 lengths cover frames 0 to 6 and one spare. The flame is drawn
    // centred 15 pixels below the ship's centre; its root sits 3 pixels lower
    // still, at the pods' exhaust, and the top of the frame stays empty.
    c.push_back(gridPicture("gfx/qro/engine.tga", 8, 12, 56, [](cairo_t* cr, int i, double w, double h) {
        drawFlame(cr, w, h, 0.25 + 0.75 * i / 7.0, (i % 2) ? 0.8 : -0.8, h / 2 + 3);
    }));

    // The chicken kinds: eight wing frames each.
    const char* kindFiles[kChickenKinds] = {"gfx/qro/chicken-red.tga",    "gfx/qro/chicken-orange.tga",
                                            "gfx/qro/chicken-yellow.tga", "gfx/qro/chicken-green.tga",
                                            "gfx/qro/chicken-cyan.tga",   "gfx/qro/chicken-blue.tga",
                                            "gfx/qro/chicken-purple.tga", "gfx/qro/chicken-white.tga"};
    for (int kind = 0; kind < kChickenKinds; ++kind)
        c.push_back(
            gridPicture(kindFiles[kind], kFlapFrames, 48, 46, frontChicken(ChickenLook{chickenKindColor(kind)})));
    // The chasing chicken: 32 headings x 8 wing frames; frame = flap + 8 x heading.
    c.push_back(
        gridPicture("gfx/qro/chicken-attack.tga", 32 * kFlapFrames, 32, 32, [](cairo_t* cr, int i, double w, double h) {
            cairo_translate(cr, w / 2, h / 2);
            cairo_rotate(cr, headingOf(i / kFlapFrames, 32) + kPi / 2);
            cairo_translate(cr, -w / 2, -h / 2);
            fitDesign(cr, w, h, 100, 100);
            drawChickenTop(cr, rgb(0xE84888), flapOf(i % kFlapFrames, kFlapFrames));
        }));
    c.push_back(gridPicture("gfx/qro/chicken-sarge.tga", kFlapFrames, 62, 60,
                            frontChicken(ChickenLook{rgb(0x8C9A48), Headgear::Helmet, true, false})));
    // Saucer: eight frames of its chasing rim lights, looped.
    c.push_back(gridPicture("gfx/qro/flyingsaucer.tga", 8, 72, 40, [](cairo_t* cr, int i, double w, double h) {
        fitDesign(cr, w, h, 120, 64);
        drawSaucer(cr, i / 8.0);
    }));
    // Smoke: 20 ages, played once.
    c.push_back(gridPicture("gfx/qro/smoke.tga", 20, 32, 32,
                            [](cairo_t* cr, int i, double w, double h) { drawSmokePuff(cr, w, h, i / 19.0); }));
    // Egg: frame 0 the falling egg; frames 1 to 6 the splat, played once.
    c.push_back(shrunkToCells(gridPicture("gfx/qro/egg.tga", 7, 28, 22, [](cairo_t* cr, int i, double w, double h) {
        if (i == 0) {
            cairo_translate(cr, w / 2, h / 2);
            drawEgg(cr, 5.5, 7.5, false);
        } else {
            drawEggSplat(cr, w, h, i, 6);
        }
    })));
    // Sparks: 4 ages (rows) x 32 directions.
    c.push_back(shrunkToCells(gridPicture("gfx/qro/sparc.tga", 128, 14, 14, [](cairo_t* cr, int i, double w, double h) {
        drawSpark(cr, w / 2, h / 2, headingOf(i % 32, 32), i / 32, w);
    })));
    c.push_back(shrunkToCells(
        gridPicture("gfx/qro/crystal2.tga", 32, 20, 20,
                    rotated([](cairo_t* cr, double w, double) { drawCrystal(cr, w * 0.8, false); }, 32))));
    c.push_back(shrunkToCells(
        gridPicture("gfx/qro/crystal-double.tga", 32, 24, 24,
                    rotated([](cairo_t* cr, double w, double) { drawCrystal(cr, w * 0.75, true); }, 32))));
    c.push_back(laserPicture());
    const Rgb kNeutron = rgb(0x50FF70);
    c.push_back(gridPicture("gfx/qro/zigzag.tga", 1, 14, 30, [kNeutron](cairo_t* cr, int, double w, double h) {
        cairo_translate(cr, w / 2, h / 2);
        drawZigzag(cr, h - 6, w - 6, kNeutron);
    }));
    c.push_back(gridPicture("gfx/qro/zigzag-small.tga", 1, 10, 22, [kNeutron](cairo_t* cr, int, double w, double h) {
        cairo_translate(cr, w / 2, h / 2);
        drawZigzag(cr, h - 5, w - 5, kNeutron);
    }));
    c.push_back(gridPicture("gfx/qro/zigzag-big.tga", 1, 20, 42, [kNeutron](cairo_t* cr, int, double w, double h) {
        cairo_translate(cr, w / 2, h / 2);
        drawZigzag(cr, h - 8, w - 8, lighter(kNeutron, 0.2));
    }));
    // The enemies' neutron shot: 32 directions.
    c.push_back(shrunkToCells(gridPicture("gfx/qro/zigzag-purple.tga", 32, 20, 20,
                                          rotated(
                                              [](cairo_t* cr, double w, double) {
                                                  cairo_rotate(cr, kPi / 2);
                                                  drawZigzag(cr, w - 4, w * 0.35, rgb(0xD060FF));
                                              },
                                              32))));
    // Drumstick: 16 turning frames, chosen by its spin angle.
    c.push_back(
        shrunkToCells(gridPicture("gfx/qro/chickenLegB.tga", 16, 26, 26,
                                  rotated([](cairo_t* cr, double w, double) { drawDrumstick(cr, w - 3); }, 16))));
    c.push_back(gridPicture("gfx/qro/roastchicken.tga", 1, 46, 38, [](cairo_t* cr, int, double w, double h) {
        fitDesign(cr, w, h, 100, 80);
        drawRoastChicken(cr);
    }));
    c.push_back(shrunkToCells(gridPicture("gfx/qro/asteroid-small-rock.tga", 16, 30, 30, asteroid(41, rgb(0x9A8470)))));
    c.push_back(shrunkToCells(gridPicture("gfx/qro/asteroid-big-rock.tga", 16, 60, 60, asteroid(42, rgb(0x8A7A6A)))));
    c.push_back(gridPicture("gfx/qro/chicken-boss.tga", kFlapFrames, 150, 140,
                            frontChicken(ChickenLook{rgb(0x8A4AD8), Headgear::Crown, true, true})));
    c.push_back(gridPicture("gfx/qro/umbrella.tga", kFlapFrames, 56, 78, [](cairo_t* cr, int i, double w, double h) {
        fitDesign(cr, w, h, 100, 140);
        drawUmbrellaChicken(cr, std::sin(i * 2 * kPi / kFlapFrames), flapOf(i, kFlapFrames));
    }));
    c.push_back(shrunkToCells(gridPicture("gfx/qro/egg96.tga", 1, 72, 96, [](cairo_t* cr, int, double w, double h) {
        cairo_translate(cr, w / 2, h / 2);
        drawEgg(cr, w / 2 - 2, h / 2 - 2, true);
    })));
    // The mother-hen egg ship: seven crack stages.
    c.push_back(gridPicture("gfx/qro/motherEgg.tga", 7, 150, 190, [](cairo_t* cr, int i, double w, double h) {
        fitDesign(cr, w, h, 150, 190);
        drawMotherEgg(cr, i);
    }));
    // HUD: region 0 the panel, regions 1 to 5 the award items' plates, centred
    // on the award column (x 40 or 600) and reaching 74 pixels either way:
    // 4 pixels past the inner end of the points.
    c.push_back(shelfPicture("gfx/qro/hud.tga", {{250, 44}, {148, 18}, {148, 18}, {148, 18}, {148, 18}, {148, 18}},
                             [](cairo_t* cr, int i, double w, double h) {
                                 if (i == 0)
                                     drawHudPanel(cr, w, h);
                                 else
                                     drawAwardIcon(cr, i, w, h);
                             }));
    c.back().layout = shelfLayout({{250, 44}, {148, 18}, {148, 18}, {148, 18}, {148, 18}, {148, 18}}, 256);
    c.push_back(gridPicture("gfx/qro/heart.tga", 1, 11, 10, [](cairo_t* cr, int, double w, double h) {
        fitDesign(cr, w, h, 100, 90);
        drawHeart(cr, rgb(0xE82848));
    }));
    c.push_back(gridPicture("gfx/qro/iconbomb.tga", 1, 9, 16,
                            [](cairo_t* cr, int, double w, double h) { drawMissileIcon(cr, w, h); }));
    // Pick-up bubble: 10 frames, played once.
    c.push_back(gridPicture("gfx/qro/smokeBubble.tga", 10, 40, 40,
                            [](cairo_t* cr, int i, double w, double h) { drawBubble(cr, w, h, i / 9.0); }));
    // Shield: 11 frames for the counter 0..10.
    c.push_back(gridPicture("gfx/qro/shield2.tga", 11, 60, 60,
                            [](cairo_t* cr, int i, double w, double h) { drawShield(cr, w, h, i / 10.0); }));
    // Coin: eight frames of one turn, looped.
    c.push_back(shrunkToCells(gridPicture("gfx/qro/coin.tga", 8, 20, 20, [](cairo_t* cr, int i, double w, double h) {
        cairo_translate(cr, w / 2, h / 2);
        drawCoin(cr, w / 2 - 1.5, i * kPi / 8);
    })));
    // Gift boxes by weapon, each in the colour of that weapon's shots so players
    // know it at a glance: 0 the blue crystals, 1 the green neutron bolts, 2 the
    // red laser. The file names are older than the colours. Eight frames, looped.
    c.push_back(
        shrunkToCells(gridPicture("gfx/qro/giftbox-red.tga", 8, 30, 30, giftBox(rgb(0x2C8CE8), rgb(0xE8F8FF)))));
    c.push_back(
        shrunkToCells(gridPicture("gfx/qro/giftbox-green.tga", 8, 30, 30, giftBox(rgb(0x38B040), rgb(0xF4F0F0)))));
    c.push_back(
        shrunkToCells(gridPicture("gfx/qro/giftbox-yellow.tga", 8, 30, 30, giftBox(rgb(0xD82830), rgb(0xF4E060)))));
    // The power-up atom: eight frames, looped.
    c.push_back(shrunkToCells(gridPicture("gfx/qro/atom.tga", 8, 30, 30, [](cairo_t* cr, int i, double w, double h) {
        fitDesign(cr, w, h, 100, 100);
        drawAtom(cr, i / 8.0);
    })));
    c.push_back(shrunkToCells(gridPicture("gfx/qro/missile.tga", 32, 28, 28,
                                          rotated(
                                              [](cairo_t* cr, double w, double) {
                                                  double s = w / 46;
                                                  cairo_scale(cr, s, s);
                                                  drawMissile(cr);
                                              },
                                              32))));
    // Backdrop of the player selection and the score entry: neon on, neon off.
    c.push_back(gridPicture("gfx/qro/burgerjoint.tga", 2, 638, 238,
                            [](cairo_t* cr, int i, double w, double h) { drawBurgerJoint(cr, w, h, i == 0); }));
    c.push_back(cellsGrownToFit(
        gridPicture("gfx/qro/fighter360.tga", 32, 44, 44, [kPlayerTwo](cairo_t* cr, int i, double w, double h) {
            cairo_translate(cr, w / 2, h / 2);
            cairo_rotate(cr, headingOf(i, 32) + kPi / 2);
            cairo_translate(cr, -w / 2, -h / 2);
            fitDesign(cr, w, h, 100, 100);
            drawFighter(cr, kPlayerTwo, 0);
        })));
    // Feather: eight flutter positions.
    c.push_back(shrunkToCells(gridPicture("gfx/qro/feather.tga", 8, 18, 18, [](cairo_t* cr, int i, double w, double h) {
        cairo_translate(cr, w / 2, h / 2);
        cairo_rotate(cr, -0.8 + 1.6 * i / 7.0);
        drawFeather(cr, h - 2, std::sin(i * kPi / 4));
    })));
    // The eleven bodies, Pluto to the Sun, each about its relative size.
    c.push_back(shelfPicture("gfx/qro/planet.tga",
                             {{18, 18},
                              {48, 48},
                              {46, 46},
                              {120, 56},
                              {96, 96},
                              {70, 50},
                              {30, 30},
                              {50, 50},
                              {44, 44},
                              {22, 22},
                              {200, 200}},
                             [](cairo_t* cr, int i, double w, double h) { drawBody(cr, i, w, h); }));
    // Side view: 0 facing left, 1 facing right.
    c.push_back(
        gridPicture("gfx/qro/fighter-sideview.tga", 2, 64, 24, [kPlayerTwo](cairo_t* cr, int i, double w, double h) {
            fitDesign(cr, w, h, 160, 60);
            drawFighterSide(cr, kPlayerTwo, i == 1);
        }));
    // Halftone screens from light to full, for wipes: 16 steps of 32 x 32.
    c.push_back(gridPicture("gfx/qro/halftone32.tga", 16, 32, 32,
                            [](cairo_t* cr, int i, double w, double h) { drawHalftone(cr, w, h, (i + 1) / 16.0); }));
    c.push_back(gridPicture("gfx/qro/chicken-intro40.tga", kFlapFrames, 40, 30, sideChicken(false)));
    c.push_back(gridPicture("gfx/qro/chicken-intro40Left.tga", kFlapFrames, 40, 30, sideChicken(true)));
    c.push_back(gridPicture("gfx/qro/chicken-intro80.tga", kFlapFrames, 80, 60, sideChicken(false)));
    c.push_back(gridPicture("gfx/qro/chicken-intro160.tga", kFlapFrames, 156, 117, sideChicken(false)));
    c.push_back(gridPicture("gfx/qro/cutscene_signattention.tga", 1, 60, 84, [](cairo_t* cr, int, double w, double h) {
        fitDesign(cr, w, h, 100, 140);
        drawAttentionSign(cr);
    }));
    // Traffic light: 0 amber, 1 red (the long wait), 2 green (held).
    c.push_back(
        gridPicture("gfx/qro/cutscene_trafficlight.tga", 3, 44, 110, [](cairo_t* cr, int i, double w, double h) {
            fitDesign(cr, w, h, 60, 150);
            drawTrafficLight(cr, i);
        }));
    // The tumbling pig: eight frames of one somersault, looped.
    c.push_back(
        cellsGrownToFit(gridPicture("gfx/qro/pig-falling.tga", 8, 64, 64, [](cairo_t* cr, int i, double w, double h) {
            fitDesign(cr, w, h, 100, 100);
            drawPig(cr, i * 2 * kPi / 8);
        })));
    c.push_back(gridPicture("gfx/qro/cutscene_gaspump.tga", 1, 60, 90, [](cairo_t* cr, int, double w, double h) {
        fitDesign(cr, w, h, 100, 150);
        drawGasPump(cr);
    }));
    c.push_back(wholePicture("gfx/qro/logo2.jpg", 640, 480,
                             [](cairo_t* cr, int, double w, double h) { drawOpening(cr, w, h); }));
    c.push_back(wholePicture("gfx/qro/ending.jpg", 640, 480,
                             [](cairo_t* cr, int, double w, double h) { drawEndingScene(cr, w, h, 640, true); }));
    c.push_back(gridPicture("gfx/qro/endingOverlay.tga", 1, 300, 64,
                            [](cairo_t* cr, int, double w, double h) { drawEndingBanner(cr, w, h); }));
    // The left half of the final panorama; its right edge meets the ending picture.
    c.push_back(wholePicture("gfx/qro/endingEarthPan.tga", 640, 200,
                             [](cairo_t* cr, int, double w, double h) { drawEndingScene(cr, w, h, 0, false); }));

    // Pictures the resource list leaves to the game: the sign of each later
    // cutscene, the police car (two frames of its flashing lights) and the
    // icy rocks of the second asteroid kind. Nothing loads them until the
    // loader registers them; they wait in the archive under these names.
    const std::pair<const char*, RoadSign> signs[] = {{"gfx/qro/cutscene_wrongway.tga", RoadSign::WrongWay},
                                                      {"gfx/qro/cutscene_belt.tga", RoadSign::Belt},
                                                      {"gfx/qro/cutscene_speedlimit.tga", RoadSign::SpeedLimit},
                                                      {"gfx/qro/cutscene_accident.tga", RoadSign::Accident},
                                                      {"gfx/qro/cutscene_cop.tga", RoadSign::SpeedCamera}};
    for (const auto& sign : signs) {
        const RoadSign kind = sign.second;
        c.push_back(gridPicture(sign.first, 1, 60, 84, [kind](cairo_t* cr, int, double w, double h) {
            fitDesign(cr, w, h, 100, 140);
            drawRoadSign(cr, kind);
        }));
    }
    c.push_back(gridPicture("gfx/qro/police-car.tga", 2, 36, 45, [](cairo_t* cr, int i, double w, double h) {
        fitDesign(cr, w, h, 80, 100);
        drawPoliceCar(cr, i);
    }));
    c.push_back(shrunkToCells(gridPicture("gfx/qro/asteroid-small-ice.tga", 16, 30, 30, asteroid(43, rgb(0x8AB4D0)))));
    c.push_back(shrunkToCells(gridPicture("gfx/qro/asteroid-big-ice.tga", 16, 60, 60, asteroid(44, rgb(0x7AA4C4)))));

    // The widget themes' looks, three regions each: disabled, normal, focused.
    // Frame borders follow the themes: 5 pixels in the standard theme, 10 at
    // the sides of a tab, 3 in the minimal theme.
    c.push_back(gridPicture("gfx/gui/invisible.tga", 3, 8, 8, [](cairo_t*, int, double, double) {}));
    struct ThemePicture {
        const char* path;
        ThemeLook look;
        int width, height, border;
    };
    const ThemePicture themes[] = {
        {"gfx/gui/standard/generic.tga", ThemeLook::Generic, 32, 32, 5},
        {"gfx/gui/standard/thickframe.tga", ThemeLook::ThickFrame, 32, 32, 5},
        {"gfx/gui/standard/thinframe.tga", ThemeLook::ThinFrame, 32, 32, 5},
        {"gfx/gui/standard/groove.tga", ThemeLook::Groove, 32, 32, 5},
        {"gfx/gui/standard/panel-bevelinner.tga", ThemeLook::BevelInner, 32, 32, 5},
        {"gfx/gui/standard/editbox.tga", ThemeLook::EditBox, 32, 32, 5},
        {"gfx/gui/standard/button.tga", ThemeLook::Button, 32, 32, 5},
        {"gfx/gui/standard/button-nogroove.tga", ThemeLook::ButtonNoGroove, 32, 32, 5},
        {"gfx/gui/standard/tab.tga", ThemeLook::Tab, 48, 28, 10},
        {"gfx/gui/standard/tab-selected.tga", ThemeLook::TabSelected, 48, 28, 10},
        {"gfx/gui/minimal/generic.tga", ThemeLook::Minimal, 16, 16, 3},
    };
    for (const ThemePicture& t : themes) {
        const ThemeLook look = t.look;
        const double border = t.border;
        c.push_back(gridPicture(t.path, 3, t.width, t.height, [look, border](cairo_t* cr, int i, double w, double h) {
            drawThemeLook(cr, look, static_cast<ThemeState>(i), w, h, border);
        }));
    }
    return c;
}
