/*
 * Replaces the inherited camera with a CameraBlender; getBlender's unchecked cast holds only while
 * pCamera still points to one.
 */
#include "ContextBlender.h"

#include "CameraBlender.h"

JOV_IMPLEMENT_RUNTIME_CLASS(ContextBlender, Context::staticRuntimeClass(),
                            (createRuntimeObject<BasicLink, ContextBlender>))

ContextBlender::ContextBlender() {
    delete pCamera;
    pCamera = new CameraBlender();
}

ContextBlender::~ContextBlender() = default;

CameraBlender* ContextBlender::getBlender() const { return static_cast<CameraBlender*>(pCamera); }
