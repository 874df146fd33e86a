/*
 * Forwards render to the virtual process, whose default does nothing.
 */
#include "QroBase.h"

QroBase::QroBase() = default;

QroBase::~QroBase() = default;

void QroBase::render() { process(); }

void QroBase::process() {}
