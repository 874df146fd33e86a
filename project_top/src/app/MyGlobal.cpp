#include "MyGlobal.h"

#include "AngleToFrame.h"
#include "JovBase.h"

MyGlobal::MyGlobal() = default;

MyGlobal::~MyGlobal() {
    delete gameResourceRoot;
    gameResourceRoot = nullptr;
}

void MyGlobal::initGame() {
    gameResourceRoot = new JovBase();
}

int MyGlobal::angleToFrame(double angle, int n) {
    return ::angleToFrame(angle, n);
}
