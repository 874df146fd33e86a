#pragma once
// A screen whose camera is a CameraBlender, so that a subclass can glide,
// blend and shake its view (the menus' background pans towards the mouse by
// moving the blender's base position).
#include "Context.h"

class CameraBlender;

class ContextBlender : public Context {
    JOV_DECLARE_RUNTIME_CLASS();

public:
    ContextBlender();
    // The Context destructor deletes the blender like any camera.
    ~ContextBlender() override;
    RuntimeClass* getRuntimeClass() const override;

    CameraBlender* getBlender() const;
};
