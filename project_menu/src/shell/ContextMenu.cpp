/*
 * Defines the defaulted constructor and destructor out of line, adding nothing to Context.
 */
#include "ContextMenu.h"

ContextMenu::ContextMenu() = default;
ContextMenu::~ContextMenu() = default;
