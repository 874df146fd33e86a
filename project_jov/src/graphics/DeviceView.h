#pragma once
// The graphics device's view geometry that the cameras build on: the
// field-of-view width, the aspect (height / width) and the view offset added
// to every eye. Without a graphics device (tests, tools) it is the default
// 640 x 480 field with no offset.

struct DeviceView {
    float fovWidth = 640.0f;
    float aspect = 0.75f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;

    static DeviceView current();
};
