#include "MyContextMain.h"

#include "GameController.h"

MyContextMain::MyContextMain() = default;

MyContextMain::~MyContextMain() = default;

void MyContextMain::onButtonStart() {
    auto* game = new GameController();
    game->start();
}
