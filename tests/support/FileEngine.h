#pragma once
// A bare engine reading loose files from the disk, for the tests of what
// reads them.
//
// Header only, like TestEngine.h: it builds inside the test programs.
#include "TestEngine.h"

// Over TestEngine: data files come from the disk (the test's working folder), not the archives.
class FileEngine : public TestEngine {
protected:
    void SetUp() override { engineFiles.useLooseFiles(); }
};
