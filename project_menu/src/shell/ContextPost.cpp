/*
 * Keeps its constructor and destructor at their defaults, with no children of its own.
 */
#include "ContextPost.h"

ContextPost::ContextPost() = default;
ContextPost::~ContextPost() = default;
