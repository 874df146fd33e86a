#pragma once
// One PNG showing every picture on a checkerboard, each region outlined and
// the file name above it, for reviewing the art at a glance.
#include "Picture.h"

#include <memory>
#include <string>
#include <vector>

void writeContactSheet(const std::vector<std::unique_ptr<Picture>>& pictures, const std::vector<std::string>& names,
                       const std::string& path);
