#pragma once
// The engine the network fuzz targets run on: bare, without a log (millions
// of dropped datagrams and messages would each write a line), with the class
// array built (class ids are positions in it) and the network object.
#include "Jov.h"
#include "JovNetwork.h"
#include "Logger.h"
#include "RuntimeClassManager.h"

inline Jov* startNetworkEngine() {
    Jov* const jov = new Jov(Jov::Bare{});
    delete jov->logger;
    jov->logger = nullptr;
    RuntimeClassManager::getInstance()->buildClassArray();
    jov->network = new JovNetwork;
    return jov;
}
