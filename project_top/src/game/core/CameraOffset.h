#pragma once
// The camera offset shared by all game drawing, in game pixels: world-space
// sprites and positional sounds subtract it, the star background writes its
// screen shake into it, and game screens save and restore it when they are
// covered and uncovered. The two values belong to the application root,
// which installs a view of them at start-up; tests install their own.
class CameraOffset {
public:
    CameraOffset(double& offsetX, double& offsetY) : x(offsetX), y(offsetY) {}
    CameraOffset(const CameraOffset&) = delete;
    CameraOffset& operator=(const CameraOffset&) = delete;

    double& x;
    double& y;

    // The installed offset; reaching it with none installed is fatal.
    static CameraOffset& get();
    // Null uninstalls; the installer keeps the object alive meanwhile.
    static void install(CameraOffset* offset);
};
