#pragma once
// The settings and score record as the score upload sends it: the record's
// 864 bytes as they lie in memory, with one exception. A score entry's name
// is written over the old one up to its terminator only, and clearing the
// table only empties each name's first byte, so the bytes after a name's
// terminator still hold names that were pushed out of the table or reset
// away. Those tails are sent as zeros. An entry whose signature held before
// is signed again over its cleared name, so the server can still check it;
// any other entry keeps its digest. The record in memory and on disk is not
// touched.
#include "Config.h"

Config::Record scoreUploadRecord(const Config& config);
