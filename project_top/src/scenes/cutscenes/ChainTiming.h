#pragma once
// The durations and links of a shared frame chain as they were when this
// was made, so that a scene that retimes the chain can put it back.
#include <vector>

class Surface;
class SurfaceChain;

class ChainTiming {
public:
    // chain: not owned; it must outlive this.
    explicit ChainTiming(SurfaceChain* chain);

    void restore() const;

private:
    struct Frame {
        int duration;
        Surface* next;
    };
    SurfaceChain* pChain;
    std::vector<Frame> frames;
};
