/*
 * Defines the constructor and destructor, both defaulted: they add no work.
 */
#include "MyContextMain.h"

MyContextMain::MyContextMain() = default;

MyContextMain::~MyContextMain() = default;
