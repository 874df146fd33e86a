#pragma once
// The settings and score record as the score upload sends it: the record's
// 864 bytes with every byte that only the random fill ever wrote set to zero
// (the filler fields, the tails of the texts after their terminators and of
// each score entry), so nothing but the settings and scores leaves the
// machine. A signed entry whose signature held before is signed again over
// its cleared bytes, so the server can still check it; any other entry keeps
// its digest. The record in memory and on disk is not touched.
#include "Config.h"

Config::Record scoreUploadRecord(const Config& config);
