#pragma once
// The program's first screen: one loading step a frame behind a progress
// bar on black. It registers the music, pictures and sounds of the resource
// list, builds the four fonts, applies the settings, settles the interface
// language and hands over to the second half of the start-up.
#include <cstdint>

#include "Context.h"
#include "JString.h"

class Percentage;
class Texture;

class Loader : public Context {
public:
    // The step layout of one configuration.
    struct Plan {
        // Single-language mode with a code-page text: three steps that load
        // the code-page font textures.
        bool codePage = false;
        // Single-language mode: three steps that add those glyphs to the fonts.
        bool glyphs = false;

        int total() const;
        int firstMain() const;
        int firstFont() const;
        int settingsStep() const;
    };

    Loader();
    ~Loader() override;

    void tickContents(double t, double dt) override;

    // With countOnly the number of steps; otherwise performs the next step
    // and returns its number (the total, doing nothing, once all are done).
    int loadStuff(bool countOnly);
    // The layout the engine's language settings give.
    static Plan currentPlan();

    // The object joins the resource root and the resource index.
    static void registerResource(const JString& name, JovBase* object);
    // The same, and each region of the picture under "name:index".
    static void registerImage(const JString& name, Texture* image);

    Percentage* percentage = nullptr;
    std::int32_t totalSteps = 0;

private:
    void performStep(const Plan& plan, int step);
    void loadCodePageTextures(const char* pattern, const char* namePattern, int flags);
    void buildFont(int which);
    void addCodePageGlyphs(int which);
    void settleLanguage();
    void handOver();
};
