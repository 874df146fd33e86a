#pragma once
// The files that stay beside the archive: the static configuration and the help page.
#include <string>

std::string staticConfigurationText();
std::string helpPageHtml();
